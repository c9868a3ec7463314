// The closing summary of the benchmark run.
#include "bench/summary.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace {

// Keeps what the benchmarks record in four lists and turns it into a printed report and a process
// exit code. Each list is a function-local static, built on first use and written by key.
// PrintSummary reads all four, joining floors to ratios by name, so it has to run after the last
// recording; its verdict then goes to ExitStatus. The lists have no lock, so recording belongs on
// one thread.
std::vector<TRatio>& Ratios()
{
    static std::vector<TRatio> ratios;
    return ratios;
}

std::vector<std::pair<std::string, std::string>>& Figures()
{
    static std::vector<std::pair<std::string, std::string>> figures;
    return figures;
}

std::vector<std::pair<std::string, std::string>>& Floors()
{
    static std::vector<std::pair<std::string, std::string>> floors;
    return floors;
}

// Overwriting in place keeps the position of the first entry: recording a, b and then a again
// prints a with its new line, then b.
void Remember(std::vector<std::pair<std::string, std::string>>& lines, const std::string& key, const std::string& line)
{
    const auto same = std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return l.first == key; });
    if (same != lines.end())
        same->second = line;
    else
        lines.emplace_back(key, line);
}

std::vector<std::pair<std::string, std::string>>& NotRun()
{
    static std::vector<std::pair<std::string, std::string>> notRun;
    return notRun;
}

std::string FloorOf(const std::string& ratioName)
{
    for (const auto& [name, floor] : Floors())
        if (name == ratioName)
            return floor;
    return "(not stated)";
}

} // namespace

void RecordRatio(const std::string& name, double value, double target, const std::string& detail)
{
    auto& ratios = Ratios();
    const auto same = std::find_if(ratios.begin(), ratios.end(), [&](const TRatio& r) { return r.Name == name; });
    if (same != ratios.end())
        *same = {name, value, target, detail};
    else
        ratios.push_back({name, value, target, detail});
}

void RecordFigure(const std::string& key, const std::string& line) { Remember(Figures(), key, line); }

void RecordFloor(const std::string& ratioName, const std::string& floor) { Remember(Floors(), ratioName, floor); }

// Nothing removes an entry, so a name recorded here fails the run even if it is measured later.
void RecordNotRun(const std::string& name, const std::string& why) { Remember(NotRun(), name, why); }

TSummaryVerdict PrintSummary()
{
    std::printf("\n==== Summary ====\n");
    for (const auto& [key, line] : Figures())
        std::printf("%s\n", line.c_str());
    bool allMet = true;
    for (const TRatio& r : Ratios()) {
        // The comparison uses the unrounded value: 2.004 against 2.00 prints as 2.00x and is still
        // NOT MET. A NaN compares false, so it is not met either.
        const bool met = r.Value <= r.Target;
        allMet = allMet && met;
        std::printf("ratio %-34s %6.2fx  (target <= %.2fx: %s)  %s\n", r.Name.c_str(), r.Value, r.Target,
                    met ? "met" : "NOT MET", r.Detail.c_str());
        std::printf("      floor: %s\n", FloorOf(r.Name).c_str());
    }
    for (const auto& [name, why] : NotRun())
        std::printf("NOT RUN %s: %s\n", name.c_str(), why.c_str());
    std::fflush(stdout);
    return {NotRun().empty(), allMet};
}

int ExitStatus(const TSummaryVerdict& verdict, bool strict)
{
    // The conditional binds loosest, so it tests the whole || expression. A missed target alone
    // gives 0, or 1 when strict.
    return !verdict.AllRan || (strict && !verdict.AllMet) ? 1 : 0;
}

// Takes the samples by value because sorting reorders them.
double Median(std::vector<double> samples)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const std::size_t mid = samples.size() / 2;
    // Sorted 1, 2, 3, 4 has mid 2 and gives (2 + 3) / 2 = 2.5; sorted 1, 3, 5 has mid 1 and gives
    // 3.
    return samples.size() % 2 ? samples[mid] : (samples[mid - 1] + samples[mid]) / 2;
}

void RecordFrameRatio(benchmark::State& state, const std::string& name, const std::vector<double>& floorUs,
                      const std::vector<double>& frameUs, double target, const std::string& note)
{
    const double floorMedian = Median(floorUs);
    const double frameMedian = Median(frameUs);
    state.counters["floor_us"] = floorMedian;
    state.counters["frame_us"] = frameMedian;
    state.counters["ratio"] = frameMedian / floorMedian;
    RecordRatio(name, frameMedian / floorMedian, target,
                "median frame " + std::to_string(frameMedian) + " us, floor " + std::to_string(floorMedian) + " us" +
                    note);
}
