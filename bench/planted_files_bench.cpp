// What a file another user plants costs the player whose result meets it: the time until the game asks the
// name or tells the result was not kept, and how far its memory peaks meanwhile.
#include <benchmark/benchmark.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "app/name_form.h"
#include "app/records_keeper.h"
#include "bench/process_memory.h"
#include "bench/summary.h"
#include "core/modal.h"
#include "records/table_store.h"
#include "tests/support/native_path.h"
#include "tests/app/table_waits.h"

namespace {

using Clock = std::chrono::steady_clock;

// Notes when the first window came and whether it told; the name prompt gets a name.
class TFirstWindow : public ModalRunner {
public:
    int Run(QDialog& dialog) override
    {
        if (!At) {
            At = Clock::now();
            Told = dynamic_cast<QMessageBox*>(&dialog) != nullptr;
        }
        if (auto* names = dynamic_cast<TNameForm*>(&dialog))
            names->NameEdit->setText(QStringLiteral("Student"));
        return mrOk;
    }

    std::optional<Clock::time_point> At;
    bool Told = false;
};

struct TMeasured {
    double Ms = 0;
    long PeakKib = 0;
    bool Told = false;
};

// Ends one game with a result that earns a place, on the table at `path`.
TMeasured EndAGame(const QString& path)
{
    TFirstWindow first;
    SetModalRunner(&first);
    TResultDesk form;
    form.Keeper.SetPath(path);
    ResetPeak();
    const long before = StatusKib("VmRSS:");
    const auto start = Clock::now();
    AddResultAndWait(form, 20000);
    const long peak = StatusKib("VmHWM:");
    SetModalRunner(nullptr);
    const auto end = first.At.value_or(Clock::now());
    return {std::chrono::duration<double, std::milli>(end - start).count(), peak - before, first.Told};
}

// Another user's, when this is root; else the player's own, which the game may follow.
bool GiveAway(const QString& path)
{
    const passwd* nobody = ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
    return !nobody || ::lchown(Path8(path).c_str(), nobody->pw_uid, static_cast<gid_t>(-1)) == 0;
}

bool Plant(int kind, const QString& path)
{
    const std::string p = Path8(path);
    switch (kind) {
    case 0:
        return ::mkfifo(p.c_str(), 0664) == 0;
    case 1:
        return ::symlink("/dev/zero", p.c_str()) == 0;
    case 2: {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.resize(qint64{2} << 30);
    }
    case 3:
        return QDir().mkdir(path);
    default: {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(QByteArray(3000, '\x5A')) == 3000;
    }
    }
}

const char* const PlantNames[] = {"a pipe", "a link to /dev/zero", "a 2 GiB sparse file", "a folder", "garbage"};

// Which link the figures are of: only root can plant another user's.
std::string PlantName(int kind)
{
    if (kind != 1)
        return PlantNames[kind];
    return std::string(PlantNames[kind]) + (::geteuid() == 0 ? " (another user's)" : " (the player's own)");
}

void BM_PlantedFiles(benchmark::State& state)
{
    struct TCase {
        std::string Name;
        int Kind;
        bool AsTable;
        std::vector<double> Ms;
        std::vector<double> PeakKib;
        bool Told = false;
    };
    std::vector<TCase> cases;
    for (const bool asTable : {false, true})
        for (int kind = 0; kind < 5; ++kind)
            cases.push_back({PlantName(kind) + (asTable ? " as the table" : " as the old lock file"), kind, asTable, {}, {}, false});
    for (auto _ : state) {
        double round = 0;
        for (TCase& c : cases) {
            QTemporaryDir top;
            const QString folder = top.filePath(QStringLiteral("class"));
            const QString table = folder + QStringLiteral("/zelmar.dat");
            // A folder the class may write, as a class folder is.
            if (!QDir().mkdir(folder) || ::chmod(Path8(folder).c_str(), 02775) != 0 ||
                (!c.AsTable && !SaveRecordFile(table, DefaultRecords()))) {
                state.SkipWithError("cannot make the class folder");
                return;
            }
            const QString planted = c.AsTable ? table : table + QStringLiteral(".lock");
            if (!Plant(c.Kind, planted) || !GiveAway(planted)) {
                state.SkipWithError("cannot plant a file");
                return;
            }
            const TMeasured measured = EndAGame(table);
            c.Ms.push_back(measured.Ms);
            c.PeakKib.push_back(static_cast<double>(measured.PeakKib));
            c.Told = measured.Told;
            round += measured.Ms / 1e3;
        }
        state.SetIterationTime(round);
    }
    for (const TCase& c : cases) {
        // The first game of the run also pays once for what any message box costs; the median leaves that out.
        char line[240];
        std::snprintf(line, sizeof line,
                      "planted %-56s: %s after median %7.3f ms; memory peak median %4.0f KiB, at most %4.0f KiB above the start",
                      c.Name.c_str(), c.Told ? "told" : "asked", Median(c.Ms), Median(c.PeakKib),
                      *std::max_element(c.PeakKib.begin(), c.PeakKib.end()));
        RecordFigure("planted " + c.Name, line);
    }
}
BENCHMARK(BM_PlantedFiles)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// Another game that took the lock and was stopped before it let go: the player waits out the whole limit.
void BM_StoppedGameHoldsTheLock(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString table = dir.filePath(QStringLiteral("zelmar.dat"));
    if (!SaveRecordFile(table, DefaultRecords())) {
        state.SkipWithError("cannot write a table");
        return;
    }
    TMeasured measured;
    for (auto _ : state) {
        const pid_t holder = ::fork();
        if (holder == 0) {
            const int fd = ::open(Path8(table).c_str(), O_RDWR);
            struct flock lock {};
            lock.l_type = F_WRLCK;
            ::fcntl(fd, F_OFD_SETLK, &lock);
            ::raise(SIGSTOP);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(holder, &status, WUNTRACED);
        measured = EndAGame(table);
        ::kill(holder, SIGKILL);
        ::waitpid(holder, &status, 0);
        state.SetIterationTime(measured.Ms / 1e3);
    }
    char line[200];
    std::snprintf(line, sizeof line, "planted %-56s: %s after %9.3f ms; memory peak %4ld KiB above the start",
                  "a stopped game holding the lock", measured.Told ? "told" : "asked", measured.Ms, measured.PeakKib);
    RecordFigure("planted stopped game", line);
}
BENCHMARK(BM_StoppedGameHoldsTheLock)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
