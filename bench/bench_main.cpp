// Runs every benchmark with Qt on the offscreen platform, then prints the ratios against their targets.
#include <benchmark/benchmark.h>

#include <QtGlobal>

#include "bench/summary.h"
#include "ui/application.h"

int main(int argc, char** argv)
{
    // The renderer needs fonts and images but no screen; the start-up benchmark brings its own X server.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    TApplication app(argc, argv);
    InstallFontSubstitutes();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // A missed target is reported in the exit status only on request, as shared machines are noisy.
    const bool allMet = PrintSummary();
    return !allMet && !qEnvironmentVariableIsEmpty("ZELMAR_BENCH_STRICT") ? 1 : 0;
}
