// A history at its limit: the progress window opens on it within 0.2 s, and reading it costs under 10 MB.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <bit>
#include <chrono>
#include <optional>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "app/history_keeper.h"
#include "app/progress_form.h"
#include "bench/summary.h"
#include "records/history_figures.h"
#include "records/history_format.h"
#include "records/history_write.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double OpenLimitSeconds = 0.2;
constexpr double ReadLimitMib = 10;
const std::string Player = "pupil";

// A target of this many ones, as the engine draws them.
int Target(std::mt19937& rng, int ones)
{
    for (;;) {
        const int n = static_cast<int>(rng() % 254) + 1;
        if (std::popcount(static_cast<unsigned>(n)) == ones)
            return n;
    }
}

// A game of `rows` rows from level 0 up, as a learner plays them, one a day.
THistoryGame Game(std::mt19937& rng, size_t i, size_t rows)
{
    THistoryGame game;
    game.WhenUtc = 1700000000 + static_cast<int64_t>(i) * 86400 / 4;
    game.OffsetSeconds = 3 * 3600;
    game.User = Player;
    game.Kind = i % 3 == 0 ? THistoryKind::Practice : THistoryKind::Record;
    game.RowsSolved = static_cast<int32_t>(rows);
    for (size_t r = 0; r < rows; ++r) {
        const int ones = std::min<int>(1 + static_cast<int>(r) / 18, 7);
        const auto wrong = static_cast<uint8_t>(rng() % 9 == 0 ? 1u << (rng() % 8) : 0u);
        game.Rows.push_back({static_cast<uint8_t>(Target(rng, ones)), wrong, static_cast<uint32_t>(700 + rng() % 6000)});
        game.WrongBits += std::popcount(wrong);
    }
    game.LevelReached = std::min<int32_t>(static_cast<int32_t>(rows / 6), 26);
    game.Score = static_cast<int32_t>(rows) * 130 - game.WrongBits * 50;
    game.PlayedMs = static_cast<int64_t>(rows) * 3500;
    game.Finished = game.Kind == THistoryKind::Record;
    return game;
}

// A history of `games` games of `rows` rows each; its size in bytes, or 0 when it could not be written.
size_t WriteHistory(const QString& path, size_t games, size_t rows)
{
    std::mt19937 rng(7);
    std::string text;
    for (size_t i = 0; i < games; ++i)
        text += HistoryLine(Game(rng, i, rows));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) != qint64(text.size()))
        return 0;
    return text.size();
}

// What one reading adds to the peak memory of a process that does nothing else.
std::optional<long> ReadingCostKib(const QString& path)
{
    QProcess reader;
    reader.start(QStringLiteral(HISTORY_READER_EXECUTABLE), {path, QString::fromStdString(Player)});
    if (!reader.waitForFinished(60000) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0)
        return std::nullopt;
    const QList<QByteArray> words = reader.readAllStandardOutput().simplified().split(' ');
    if (words.size() != 4 || words[2] != "added-kib")
        return std::nullopt;
    return words[3].toLong();
}

struct THistoryCase {
    const char* Name;
    size_t Games;
    size_t Rows;
};

// The limit by count with games of a usual length, and the limit by size with games of the most rows a line keeps.
const THistoryCase Cases[] = {
    {"5000 games of 120 rows", HistoryKeptGames, 120},
    {"24 MiB of games of 1000 rows", HistoryByteCap / 12000, HistoryDetailRows},
};

void BM_ProgressWindowOnAHistoryAtItsLimit(benchmark::State& state)
{
    QTemporaryDir dir;
    std::vector<TRecordPlace> places;
    std::vector<size_t> sizes;
    for (const THistoryCase& c : Cases) {
        places.push_back({dir.filePath(QString::number(places.size()) + QStringLiteral(".tsv")), {}, false});
        sizes.push_back(WriteHistory(places.back().Path, c.Games, c.Rows));
        if (sizes.back() == 0) {
            state.SkipWithError("cannot write a history");
            return;
        }
    }
    std::vector<std::vector<double>> seconds(std::size(Cases));
    std::vector<long> peakKib(std::size(Cases));
    for (auto _ : state) {
        double round = 0;
        for (size_t i = 0; i < std::size(Cases); ++i) {
            THistoryKeeper keeper(places[i]);
            // From the key that asks for it to the window drawn with its figures.
            const auto start = Clock::now();
            TProgressForm form;
            form.SetKeeper(keeper, Player);
            form.show();
            form.repaint();
            const double took = std::chrono::duration<double>(Clock::now() - start).count();
            benchmark::DoNotOptimize(form.Figures().Games.data());
            if (form.Figures().Games.size() < 1000) {
                state.SkipWithError("the history did not read");
                return;
            }
            seconds[i].push_back(took);
            round += took;
            const std::optional<long> added = ReadingCostKib(places[i].Path);
            if (!added) {
                state.SkipWithError("the history reader did not run");
                return;
            }
            peakKib[i] = std::max(peakKib[i], *added);
        }
        state.SetIterationTime(round);
    }
    double slowest = 0, heaviest = 0;
    for (size_t i = 0; i < std::size(Cases); ++i) {
        const double worst = *std::max_element(seconds[i].begin(), seconds[i].end());
        char line[200];
        std::snprintf(line, sizeof line,
                      "progress window, %-28s (%5.1f MiB): opens median %7.1f ms, slowest %7.1f ms; reading peaks %6.2f MiB",
                      Cases[i].Name, double(sizes[i]) / (1 << 20), Median(seconds[i]) * 1e3, worst * 1e3,
                      double(peakKib[i]) / 1024);
        RecordFigure(std::string("history ") + Cases[i].Name, line);
        slowest = std::max(slowest, worst);
        heaviest = std::max(heaviest, double(peakKib[i]) / 1024);
    }
    const std::string opens = "progress window opens on a full history / 0.2 s";
    RecordRatio(opens, slowest / OpenLimitSeconds, 1.0, "the slowest of both histories at their limits");
    RecordFloor(opens, "the fixed limit of 0.2 s from the key to the window drawn with its figures");
    const std::string reads = "reading a full history, peak memory / 10 MiB";
    RecordRatio(reads, heaviest / ReadLimitMib, 1.0, "what a reading adds to the peak of a process of its own, the larger of both");
    RecordFloor(reads, "the fixed limit of 10 MiB a reading may add to the game's memory");
}
BENCHMARK(BM_ProgressWindowOnAHistoryAtItsLimit)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
