// Loading and saving the record table from files of 1 KB to the 1 MiB cap: the marginal cost per byte must stay flat;
// and any file up to the size cap, whatever its bytes, loaded and shown in the records window within 0.1 s.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/summary.h"
#include "records/record_file.h"
#include "app/record_form.h"
#include "tests/support/table_waits.h"

namespace {

using Clock = std::chrono::steady_clock;

// A table text of about the given size made of record lines, as a long-lived file could hold.
std::string TableOfSize(std::size_t bytes)
{
    const TRecordLines& defaults = DefaultRecords();
    std::string text;
    text.reserve(bytes + 64);
    for (std::size_t i = 0; text.size() < bytes; ++i) {
        if (!text.empty())
            text += "\r\n";
        text += RecordLine(static_cast<int32_t>(99999 - i % 99999), defaults[i % defaults.size()].substr(6));
    }
    text.resize(bytes);
    return text;
}

bool WriteScrambled(const QString& path, std::string text)
{
    Scramble(text);
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
}

// The sizes take turns round by round, so that a slow spell of the machine hits all of them alike;
// the smaller ones run more often in a round to get as many samples for the same time.
void BM_RecordFileLoadSave(benchmark::State& state)
{
    struct Size {
        std::size_t Bytes;
        int PerRound;
        const char* Name;
    };
    const Size sizes[] = {{1u << 10, 64, "1 KB"}, {100u << 10, 16, "100 KB"}, {512u << 10, 4, "512 KB"}, {1u << 20, 4, "1 MB"}};

    QTemporaryDir dir;
    if (!dir.isValid()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    std::vector<std::unique_ptr<TRecordForm>> forms;
    for (const Size& s : sizes) {
        const QString path = dir.filePath(QString::fromLatin1(s.Name).remove(QLatin1Char(' ')) + QStringLiteral(".dat"));
        if (!WriteScrambled(path, TableOfSize(s.Bytes))) {
            state.SkipWithError("cannot write a table file");
            return;
        }
        forms.push_back(std::make_unique<TRecordForm>());
        forms.back()->SetRecordPath(path);
        forms.back()->LoadRecords();
    }

    std::map<std::size_t, std::vector<double>> nsPerByte, seconds;
    for (auto _ : state) {
        double roundSeconds = 0;
        for (std::size_t i = 0; i < std::size(sizes); ++i) {
            for (int k = 0; k < sizes[i].PerRound; ++k) {
                const auto start = Clock::now();
                forms[i]->LoadRecords();
                forms[i]->SaveRecords();
                const double took = std::chrono::duration<double>(Clock::now() - start).count();
                benchmark::DoNotOptimize(forms[i]->Records().Text().data());
                roundSeconds += took;
                seconds[sizes[i].Bytes].push_back(took);
                nsPerByte[sizes[i].Bytes].push_back(took * 1e9 / static_cast<double>(sizes[i].Bytes));
            }
        }
        state.SetIterationTime(roundSeconds);
    }
    for (const Size& s : sizes) {
        if (forms[static_cast<std::size_t>(&s - sizes)]->Records().size() < 2) {
            state.SkipWithError("a table file did not load");
            return;
        }
    }

    for (const Size& s : sizes) {
        const double perByte = Median(nsPerByte[s.Bytes]);
        state.counters[std::string("ns_per_byte_") + s.Name] = perByte;
        char line[160];
        std::snprintf(line, sizeof line, "record file %-6s: LoadRecords + SaveRecords median %10.3f ms, %7.3f ns/byte",
                      s.Name, perByte * static_cast<double>(s.Bytes) / 1e6, perByte);
        RecordFigure(std::string("records ") + s.Name, line);
    }
    // The cost of a byte beyond a small table's: a fixed cost (opening, renaming) cannot hide a
    // super-linear one, which makes the 1 MB byte dearer than the 100 KB byte.
    const double fixed = Median(seconds[1u << 10]);
    const auto marginalNs = [&](std::size_t bytes) {
        return (Median(seconds[bytes]) - fixed) * 1e9 / static_cast<double>(bytes - (1u << 10));
    };
    const double at100KB = marginalNs(100u << 10), at1MB = marginalNs(1u << 20);
    state.counters["marginal_ratio_1MB_100KB"] = at1MB / at100KB;
    char detail[120];
    std::snprintf(detail, sizeof detail, "%.3f ns/byte beyond 1 KB at 1 MB, %.3f at 100 KB", at1MB, at100KB);
    const std::string name = "record file marginal ns/byte 1 MB / 100 KB";
    RecordRatio(name, at1MB / at100KB, 1.5, detail);
    RecordFloor(name, "the same load and save at 100 KB, per byte beyond a 1 KB table (whose time is the fixed cost)");
}
BENCHMARK(BM_RecordFileLoadSave)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

// Files a damaged or hostile table could be, all at the size cap (or far over it): the records window must
// load and show each of them within a fixed limit, as a player waits for it.
void BM_RecordsWindowHostileTable(benchmark::State& state)
{
    constexpr double LimitSeconds = 0.1;
    std::mt19937 rng(11);
    std::string noise(RecordFileCap, '\0');
    for (char& c : noise)
        c = static_cast<char>(rng());
    std::string breaks;
    while (breaks.size() + 2 <= RecordFileCap)
        breaks += "\r\n";
    const struct {
        const char* Name;
        std::string Text; // scrambled on the way to disk, as a table is
        off_t Sparse;     // instead of a text: a sparse file of this size
    } kinds[] = {
        {"line breaks only", breaks, 0},
        {"no line breaks", std::string(RecordFileCap, 'x'), 0},
        {"code page noise", noise, 0},
        {"200 MB sparse", {}, off_t{200} << 20},
    };
    QTemporaryDir dir;
    std::vector<std::unique_ptr<TRecordForm>> forms;
    for (const auto& kind : kinds) {
        const QString path = dir.filePath(QString::number(forms.size()) + QStringLiteral(".dat"));
        QFile file(path);
        const bool made = kind.Sparse ? file.open(QIODevice::WriteOnly) && file.resize(kind.Sparse)
                                      : WriteScrambled(path, kind.Text);
        if (!made) {
            state.SkipWithError("cannot write a table file");
            return;
        }
        forms.push_back(std::make_unique<TRecordForm>());
        forms.back()->SetRecordPath(path);
    }
    std::vector<std::vector<double>> seconds(forms.size());
    for (auto _ : state) {
        double round = 0;
        for (std::size_t i = 0; i < forms.size(); ++i) {
            const auto start = Clock::now();
            ShowRecordsAndWait(*forms[i]);
            forms[i]->repaint();
            const double took = std::chrono::duration<double>(Clock::now() - start).count();
            forms[i]->hide();
            seconds[i].push_back(took);
            round += took;
        }
        state.SetIterationTime(round);
    }
    double worst = 0;
    std::string worstName;
    for (std::size_t i = 0; i < forms.size(); ++i) {
        const double slowest = *std::max_element(seconds[i].begin(), seconds[i].end());
        char line[160];
        std::snprintf(line, sizeof line, "records window, %-16s: load and show median %8.3f ms, slowest %8.3f ms",
                      kinds[i].Name, Median(seconds[i]) * 1e3, slowest * 1e3);
        RecordFigure(std::string("records window ") + kinds[i].Name, line);
        if (slowest > worst) {
            worst = slowest;
            worstName = kinds[i].Name;
        }
    }
    const std::string name = "records window, slowest hostile table / 0.1 s";
    state.counters["slowest_ms"] = worst * 1e3;
    RecordRatio(name, worst / LimitSeconds, 1.0, "slowest: " + worstName);
    RecordFloor(name, "the fixed limit of 0.1 s a player waits at most for the window");
}
BENCHMARK(BM_RecordsWindowHostileTable)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
