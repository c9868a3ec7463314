// RunBenchmarks: the display the flags ask for, with every run that reports an error noted for the summary.
#include "bench/bench_run.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/summary.h"

namespace {

// Passes every report on to the display the flags chose; a run that stopped with an error is noted as not run,
// since the library itself only prints it and goes on to the next.
class TErrorWatch : public benchmark::BenchmarkReporter {
public:
    TErrorWatch() : FDisplay(benchmark::CreateDefaultDisplayReporter()) {}

    bool ReportContext(const Context& context) override { return FDisplay->ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.error_occurred)
                RecordNotRun(run.benchmark_name(), run.error_message);
        FDisplay->ReportRuns(runs);
    }
    void Finalize() override { FDisplay->Finalize(); }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> FDisplay;
};

} // namespace

int RunBenchmarks(bool strict)
{
    TErrorWatch watch;
    if (benchmark::RunSpecifiedBenchmarks(&watch) == 0)
        RecordNotRun("every benchmark", "none matches the filter " + benchmark::GetBenchmarkFilter());
    return ExitStatus(PrintSummary(), strict);
}
