// A teacher calls time: 1, 8 and 32 games, real processes, save their results into one class table at once;
// the time until the last result is kept, and every result kept.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "bench/summary.h"
#include "records/record_place.h"
#include "records/table_store.h"
#include "tests/support/native_path.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int ClassSizes[] = {1, 8, 32};
// The time a class may wait at most for the last of its results.
constexpr double LimitSeconds = 5.0;

struct TRound {
    // Seconds from the moment all start to each game's result kept (its save and the look after it done).
    std::vector<double> Seconds;
    int Told = 0;
    int Missing = 0;
};

// One game: waits until the gate opens, enters its line, and reports when it was done and whether it was told.
[[noreturn]] void Save(const QString& table, int gate, int report, int game)
{
    char go = 0;
    const bool opened = ::read(gate, &go, 1) == 0;
    const std::string line = RecordLine(20000 + game, "Pupil" + std::to_string(game));
    const TTableOutcome out = UpdateRecordTable(ClassRecordPlace(table), [&line](TRecordLines& lines) {
        lines.push_back(line);
        return true;
    });
    const double done = std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
    const char told = opened && !out.Trouble ? 0 : 1;
    char message[sizeof done + 1];
    std::memcpy(message, &done, sizeof done);
    message[sizeof done] = told;
    const bool sent = ::write(report, message, sizeof message) == static_cast<ssize_t>(sizeof message);
    ::_exit(sent ? 0 : 1);
}

// The class table as the README makes it: the class may write it, 0660, in a folder only its owner may write.
TRound SaveAtOnce(int games)
{
    TRound round;
    QTemporaryDir dir;
    const QString table = dir.filePath(QStringLiteral("zelmar.dat"));
    if (!SaveRecordFile(table, DefaultRecords()) || ::chmod(Path8(table).c_str(), 0660) != 0 ||
        ::chmod(Path8(dir.path()).c_str(), 0755) != 0) {
        round.Missing = games;
        return round;
    }
    int gate[2];
    int report[2];
    if (::pipe(gate) != 0 || ::pipe(report) != 0) {
        round.Missing = games;
        return round;
    }
    std::vector<pid_t> children;
    for (int i = 0; i < games; ++i) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(gate[1]);
            ::close(report[0]);
            Save(table, gate[0], report[1], i);
        }
        children.push_back(child);
    }
    ::close(gate[0]);
    ::close(report[1]);
    // Every game waits at the gate; closing it lets all of them go at the same moment.
    const double start = std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
    ::close(gate[1]);
    char message[sizeof(double) + 1];
    while (::read(report[0], message, sizeof message) == static_cast<ssize_t>(sizeof message)) {
        double done = 0;
        std::memcpy(&done, message, sizeof done);
        round.Seconds.push_back(done - start);
        round.Told += message[sizeof done];
    }
    ::close(report[0]);
    for (const pid_t child : children)
        ::waitpid(child, nullptr, 0);
    TRecordLines lines;
    LoadRecordFile(table, lines);
    for (int i = 0; i < games; ++i) {
        const std::string line = RecordLine(20000 + i, "Pupil" + std::to_string(i));
        round.Missing += std::find(lines.begin(), lines.end(), line) == lines.end();
    }
    return round;
}

void BM_ClassSavesAtOnce(benchmark::State& state)
{
    std::vector<std::vector<double>> last(std::size(ClassSizes));
    std::vector<std::vector<double>> median(std::size(ClassSizes));
    int told = 0;
    int missing = 0;
    for (auto _ : state) {
        double seconds = 0;
        for (size_t k = 0; k < std::size(ClassSizes); ++k) {
            const TRound round = SaveAtOnce(ClassSizes[k]);
            told += round.Told;
            missing += round.Missing;
            if (round.Seconds.empty())
                continue;
            last[k].push_back(*std::max_element(round.Seconds.begin(), round.Seconds.end()));
            median[k].push_back(Median(round.Seconds));
            seconds += last[k].back();
        }
        state.SetIterationTime(seconds);
    }
    if (told || missing) {
        RecordNotRun("class saves at once", std::to_string(told) + " results told as not kept and " +
                                                std::to_string(missing) + " missing from the table");
        return;
    }
    for (size_t k = 0; k < std::size(ClassSizes); ++k) {
        char line[200];
        std::snprintf(line, sizeof line,
                      "%2d games saving at once: the last result kept after median %6.3f s (each game's median %6.3f s), "
                      "every result kept",
                      ClassSizes[k], Median(last[k]), Median(median[k]));
        RecordFigure("class saves " + std::to_string(100 + ClassSizes[k]), line);
    }
    const std::string name = "32 games saving at once, the last result's time against 5 s";
    const double worst = *std::max_element(last.back().begin(), last.back().end());
    char detail[160];
    std::snprintf(detail, sizeof detail, "slowest of the runs %.3f s; growth from 1 to 8 to 32 games: %.2fx, %.2fx",
                  worst, Median(last[1]) / Median(last[0]), Median(last[2]) / Median(last[0]));
    RecordRatio(name, worst / LimitSeconds, 1.0, detail);
    RecordFloor(name, "the fixed limit of 5 s a class that finishes together waits at most for its last result");
}
BENCHMARK(BM_ClassSavesAtOnce)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
