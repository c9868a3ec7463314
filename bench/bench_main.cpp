// Runs every benchmark with Qt on the offscreen platform, then prints the ratios against their targets.
#include <benchmark/benchmark.h>

#include <QtGlobal>

#include "bench/bench_run.h"
#include "ui/application.h"

int main(int argc, char** argv)
{
    // The renderer needs fonts and images but no screen; the start-up benchmark brings its own X server.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    TApplication app(argc, argv);
    InstallFontSubstitutes();
    // A missed target is reported in the exit status only on request, as shared machines are noisy; a
    // benchmark that cannot run always is.
    const int status = RunBenchmarks(!qEnvironmentVariableIsEmpty("ZELMAR_BENCH_STRICT"));
    benchmark::Shutdown();
    return status;
}
