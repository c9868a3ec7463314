// One run of the benchmarks: each watched for an error as it is reported, then the summary and the exit status.
#pragma once

// Runs the benchmarks the filter chooses (--benchmark_filter, all by default) and prints the summary; returns
// the exit status: 1 when none matched, when one could not run or left a figure unmeasured, or (strict) when a
// target was missed.
int RunBenchmarks(bool strict);
