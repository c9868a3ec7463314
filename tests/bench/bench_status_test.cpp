// What `make bench` exits with: a benchmark that cannot run fails the run; a missed target only when asked.
#include <gtest/gtest.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <unistd.h>

#include "bench/bench_run.h"
#include "bench/summary.h"

namespace {

// Stops as the start-up benchmark does when its X server refuses the connection.
void BM_CannotRun(benchmark::State& state)
{
    for (auto _ : state) {
        state.SkipWithError("cannot connect to the X server :99");
        return;
    }
}
BENCHMARK(BM_CannotRun)->Iterations(1);

void BM_MeetsItsTarget(benchmark::State& state)
{
    for (auto _ : state) {
    }
    RecordRatio("met ratio", 1.0, 2.0, "");
}
BENCHMARK(BM_MeetsItsTarget)->Iterations(1);

void BM_MissesItsTarget(benchmark::State& state)
{
    for (auto _ : state) {
    }
    RecordRatio("missed ratio", 3.0, 2.0, "");
}
BENCHMARK(BM_MissesItsTarget)->Iterations(1);

// The chosen benchmarks run as `make bench` runs them, in a process of their own; the death test reads what
// the summary prints.
[[noreturn]] void RunAsMakeBench(const char* filter, bool strict)
{
    dup2(STDERR_FILENO, STDOUT_FILENO);
    benchmark::SetBenchmarkFilter(filter);
    std::exit(RunBenchmarks(strict));
}

TEST(BenchStatus, ABenchmarkThatCannotRunFailsTheRunAndAMissedTargetOnlyWhenStrict)
{
    // Each case in a fresh process: the summary gathers for one run only.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* name;
        const char* filter;
        bool strict;
        int status;
        const char* said;
    } cases[] = {
        {"one cannot run", "BM_CannotRun|BM_MeetsItsTarget", false, 1,
         "met ratio .*NOT RUN BM_CannotRun.*: cannot connect to the X server :99"},
        {"one cannot run, strict", "BM_CannotRun", true, 1, "NOT RUN BM_CannotRun"},
        {"every target met", "BM_MeetsItsTarget", true, 0, "met ratio .*target <= 2.00x: met"},
        {"a target missed", "BM_MissesItsTarget", false, 0, "missed ratio .*NOT MET"},
        {"a target missed, strict", "BM_MissesItsTarget", true, 1, "missed ratio .*NOT MET"},
        {"none matches", "BM_NoSuchBenchmark", false, 1, "NOT RUN every benchmark: none matches the filter"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EXIT(RunAsMakeBench(c.filter, c.strict), ::testing::ExitedWithCode(c.status), c.said);
    }
}

} // namespace
