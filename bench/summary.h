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

// Prints every figure and ratio with its target; true when all ratios meet their targets.
bool PrintSummary();

// The median of the samples (the mean of the middle two for an even count); 0 for none.
double Median(std::vector<double> samples);

namespace benchmark {
class State;
}

// The ratio of a frame's median time to its floor's, as the benchmark's counters and in the summary.
void RecordFrameRatio(benchmark::State& state, const std::string& name, const std::vector<double>& floorUs,
                      const std::vector<double>& frameUs, double target, const std::string& note);
