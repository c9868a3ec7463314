// The ratios the benchmarks measure against their floors, gathered for one closing summary.
#pragma once

#include <string>
#include <vector>

struct TRatio {
    std::string Name;
    double Value;
    double Target; // the largest value that meets the target
    std::string Detail;
};

// Remembers a ratio for the summary; a later one of the same name replaces it.
void RecordRatio(const std::string& name, double value, double target, const std::string& detail);
// Says in a line what the named ratio's floor is; printed with the ratio.
void RecordFloor(const std::string& ratioName, const std::string& floor);
// Remembers a plain figure (no target) for the summary; a later one of the same key replaces it.
void RecordFigure(const std::string& key, const std::string& line);

// Remembers a benchmark, or a figure of one, that could not be measured, and why: the run then fails.
void RecordNotRun(const std::string& name, const std::string& why);

struct TSummaryVerdict {
    bool AllRan;
    bool AllMet;
};
// Prints every figure and ratio with its target, then what could not be measured.
TSummaryVerdict PrintSummary();
// What the run exits with: 1 when anything could not be measured, or, when strict, when a target was missed.
int ExitStatus(const TSummaryVerdict& verdict, bool strict);

// The median of the samples (the mean of the middle two for an even count); 0 for none.
double Median(std::vector<double> samples);

namespace benchmark {
class State;
}

// The ratio of a frame's median time to its floor's, as the benchmark's counters and in the summary.
void RecordFrameRatio(benchmark::State& state, const std::string& name, const std::vector<double>& floorUs,
                      const std::vector<double>& frameUs, double target, const std::string& note);
