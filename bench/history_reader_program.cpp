// Reads a history as the progress window does, in a process of its own, and prints what the reading added to
// the process's peak memory: the benchmark's figure of what a reading costs.
#include <QCoreApplication>
#include <cstdio>

#include "bench/process_memory.h"
#include "records/history_figures.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s HISTORY USER\n", argv[0]);
        return 2;
    }
    const TRecordPlace place{QString::fromLocal8Bit(argv[1]), {}, false};
    ResetPeak();
    const long before = StatusKib("VmRSS:");
    TTableTrouble trouble;
    const TProgressFigures figures = ReadProgress(place, argv[2], 0, &trouble);
    const long peak = StatusKib("VmHWM:");
    std::printf("games %zu added-kib %ld\n", figures.Games.size(), peak - before);
    return trouble ? 1 : 0;
}
