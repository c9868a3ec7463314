// Start-up of the real game against the minimal Qt program, under an X server of our own: time to first frame and peak memory.
#include <benchmark/benchmark.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "bench/summary.h"

extern char** environ;

namespace {

constexpr int Rounds = 11;
constexpr int FrameTimeoutMs = 30000;

double NowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A child process started with posix_spawn, which shares no copy of our memory that could count in its peak.
class Child {
public:
    // Descriptors that are not close-on-exec are inherited as they are.
    Child(const std::vector<std::string>& argv, const std::vector<std::string>& env, int stdoutFd)
    {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (stdoutFd >= 0)
            posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
        // Qt's and the server's warnings would only clutter the report.
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        if (stdoutFd < 0)
            posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<char*> args, envp;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        for (const std::string& e : env)
            envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        if (posix_spawn(&FPid, args[0], &actions, nullptr, args.data(), envp.data()) != 0)
            FPid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Child()
    {
        if (FPid > 0 && !FReaped) {
            kill(FPid, SIGKILL);
            Wait(nullptr);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool Started() const { return FPid > 0; }
    pid_t Pid() const { return FPid; }
    void Terminate() { kill(FPid, SIGTERM); }
    void Kill() { kill(FPid, SIGKILL); }
    // Waits for the end and returns the peak resident set in KiB, or nothing.
    std::optional<long> Wait(int* status)
    {
        rusage usage{};
        int st = 0;
        pid_t got;
        do
            got = wait4(FPid, &st, 0, &usage);
        while (got < 0 && errno == EINTR);
        FReaped = true;
        if (got != FPid)
            return std::nullopt;
        if (status)
            *status = st;
        return usage.ru_maxrss;
    }
    // Waits up to the time given; false when the child still runs.
    bool WaitFor(int ms, std::optional<long>& peakKiB, int& status)
    {
        const double until = NowMs() + ms;
        while (NowMs() < until) {
            rusage usage{};
            int st = 0;
            const pid_t got = wait4(FPid, &st, WNOHANG, &usage);
            if (got == FPid) {
                FReaped = true;
                peakKiB = usage.ru_maxrss;
                status = st;
                return true;
            }
            usleep(2000);
        }
        return false;
    }

private:
    pid_t FPid = -1;
    bool FReaped = false;
};

// Reads what the fd gives until the text appears at or after `from` or the time runs out; the time it
// appeared, or nothing.
std::optional<double> ReadUntil(int fd, const std::string& wanted, int timeoutMs, std::string& seen,
                                std::size_t from = 0)
{
    const double until = NowMs() + timeoutMs;
    char chunk[4096];
    while (seen.find(wanted, from) == std::string::npos) {
        const double left = until - NowMs();
        if (left <= 0)
            return std::nullopt;
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(left) + 1);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return std::nullopt;
        const ssize_t got = read(fd, chunk, sizeof chunk);
        if (got <= 0)
            return std::nullopt;
        seen.append(chunk, static_cast<std::size_t>(got));
    }
    return NowMs();
}

std::vector<std::string> Environment(const std::string& display, bool fullBoard)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        for (const char* drop : {"DISPLAY=", "QT_QPA_PLATFORM=", "WAYLAND_DISPLAY=", "ZELMAR_"})
            if (entry.rfind(drop, 0) == 0)
                goto skip;
        env.push_back(entry);
    skip:;
    }
    env.push_back("DISPLAY=" + display);
    env.push_back("QT_QPA_PLATFORM=xcb");
    env.push_back("ZELMAR_REPORT_FIRST_FRAME=1");
    env.push_back("ZELMAR_EXIT_AFTER_FIRST_FRAME=1");
    if (fullBoard)
        env.push_back("ZELMAR_FULL_BOARD_AFTER_FIRST_FRAME=1");
    return env;
}

// An X server on a display number it picks itself among the free ones.
class XServer {
public:
    XServer()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        FServer = std::make_unique<Child>(
            std::vector<std::string>{"/usr/bin/Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24",
                                     "-nolisten", "tcp"},
            std::vector<std::string>{}, -1);
        close(fds[1]);
        std::string seen;
        if (FServer->Started() && ReadUntil(fds[0], "\n", 10000, seen))
            FDisplay = std::string(":").append(seen, 0, seen.find('\n'));
        close(fds[0]);
    }
    ~XServer()
    {
        if (FServer && FServer->Started()) {
            FServer->Terminate();
            std::optional<long> peak;
            int status = 0;
            if (!FServer->WaitFor(5000, peak, status))
                FServer->Kill();
        }
    }
    const std::string& Display() const { return FDisplay; }

private:
    std::unique_ptr<Child> FServer;
    std::string FDisplay;
};

struct Launch {
    double ReadyMs;
    long PeakKiB;
};

// Process start to the marker line on its standard output; the peak memory once it has quit, as the
// launcher reports it.
std::optional<Launch> LaunchOnce(const std::vector<std::string>& command, const std::vector<std::string>& env,
                                 const std::string& marker, std::string& error)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        error = "no pipe";
        return std::nullopt;
    }
    const std::string& program = command.front();
    std::vector<std::string> argv{PEAK_RSS_EXECUTABLE};
    argv.insert(argv.end(), command.begin(), command.end());
    const double start = NowMs();
    Child child(argv, env, fds[1]);
    close(fds[1]);
    if (!child.Started()) {
        close(fds[0]);
        error = "cannot start " + program;
        return std::nullopt;
    }
    std::string seen;
    const std::optional<double> frame = ReadUntil(fds[0], marker, FrameTimeoutMs, seen);
    // The launcher's report follows once the program has quit.
    ReadUntil(fds[0], "peak-rss-kib ", 10000, seen);
    const std::size_t peakAt = seen.find("peak-rss-kib ");
    const bool peakSeen = peakAt != std::string::npos && ReadUntil(fds[0], "\n", 1000, seen, peakAt);
    close(fds[0]);
    std::optional<long> launcherPeak;
    int status = 0;
    if (!child.WaitFor(10000, launcherPeak, status)) {
        error = program + " did not quit after its " + marker + " line";
        return std::nullopt;
    }
    if (!frame || !peakSeen) {
        error = program + " printed no " + marker + " line (status " + std::to_string(status) + ")";
        return std::nullopt;
    }
    return Launch{*frame - start, std::stol(seen.substr(peakAt + std::strlen("peak-rss-kib ")))};
}

// The programs take turns, so that a slow spell of the machine hits all alike; medians of each. The target
// compares the game with the bare window; the window with a line of text shows how much of the difference
// is the loading of fonts, which any window with text pays. The game runs twice: to its first frame, and on
// to a full board drawn through every number, when its number cache is full.
void BM_StartupAgainstBaseline(benchmark::State& state)
{
    XServer x;
    if (x.Display().empty()) {
        state.SkipWithError("no X server (Xvfb) could be started");
        return;
    }
    const std::vector<std::string> env = Environment(x.Display(), false);
    const std::vector<std::string> fullBoardEnv = Environment(x.Display(), true);
    enum { Bare, WithText, Game, GameFullBoard, Programs };
    const struct {
        std::vector<std::string> Command;
        const std::vector<std::string>& Env;
        const char* Marker;
    } programs[Programs] = {
        {{BASELINE_EXECUTABLE}, env, "first-frame"},
        {{BASELINE_EXECUTABLE, "--text"}, env, "first-frame"},
        {{ZELMAR_EXECUTABLE}, env, "first-frame"},
        {{ZELMAR_EXECUTABLE}, fullBoardEnv, "full-board"},
    };
    std::vector<double> ms[Programs], kib[Programs];
    std::string error;
    for (auto _ : state) {
        // One unmeasured start each brings the libraries and fonts into the page cache.
        for (const auto& p : programs)
            if (!LaunchOnce(p.Command, p.Env, p.Marker, error)) {
                state.SkipWithError(error.c_str());
                return;
            }
        for (int round = 0; round < Rounds; ++round) {
            for (int k = 0; k < Programs; ++k) {
                const int which = (round + k) % Programs;
                const auto& p = programs[which];
                const std::optional<Launch> launch = LaunchOnce(p.Command, p.Env, p.Marker, error);
                if (!launch) {
                    state.SkipWithError(error.c_str());
                    return;
                }
                ms[which].push_back(launch->ReadyMs);
                kib[which].push_back(static_cast<double>(launch->PeakKiB));
            }
        }
        state.SetIterationTime(Median(ms[Game]) / 1e3);
    }
    double medianMs[Programs], medianMiB[Programs];
    for (int k = 0; k < Programs; ++k) {
        medianMs[k] = Median(ms[k]);
        medianMiB[k] = Median(kib[k]) / 1024;
    }
    state.counters["baseline_ms"] = medianMs[Bare];
    state.counters["text_baseline_ms"] = medianMs[WithText];
    state.counters["zelmar_ms"] = medianMs[Game];
    state.counters["zelmar_full_board_ms"] = medianMs[GameFullBoard];
    state.counters["baseline_MiB"] = medianMiB[Bare];
    state.counters["text_baseline_MiB"] = medianMiB[WithText];
    state.counters["zelmar_MiB"] = medianMiB[Game];
    state.counters["zelmar_full_board_MiB"] = medianMiB[GameFullBoard];
    char line[400];
    std::snprintf(line, sizeof line,
                  "start-up (medians of %d): first frame zelmar %.1f ms, baseline %.1f ms (with a line of text %.1f ms);\n"
                  "  peak RSS zelmar %.1f MiB, baseline %.1f MiB (with a line of text %.1f MiB);\n"
                  "  zelmar to a full board with every number cached %.1f ms, peak RSS %.1f MiB",
                  Rounds, medianMs[Game], medianMs[Bare], medianMs[WithText], medianMiB[Game], medianMiB[Bare],
                  medianMiB[WithText], medianMs[GameFullBoard], medianMiB[GameFullBoard]);
    RecordFigure("startup", line);
    std::snprintf(line, sizeof line, "  against the window with a line of text: time %.2fx, peak RSS %.2fx",
                  medianMs[Game] / medianMs[WithText], medianMiB[Game] / medianMiB[WithText]);
    RecordFigure("startup text", line);
    const char* const bare = "the bare Qt window of 580 x 580 (startup_baseline), process start to its first paint";
    const struct {
        const char* Name;
        double Value;
        double Target;
        const char* Floor;
    } ratios[] = {
        {"start-up time to first frame", medianMs[Game] / medianMs[Bare], 1.3, bare},
        {"start-up peak resident memory", medianMiB[Game] / medianMiB[Bare], 1.3,
         "the bare Qt window's peak resident memory, from start to its first paint"},
        {"start-up peak memory, full board", medianMiB[GameFullBoard] / medianMiB[Bare], 1.4,
         "the bare Qt window's peak resident memory, from start to its first paint"},
    };
    for (const auto& r : ratios) {
        RecordRatio(r.Name, r.Value, r.Target, "");
        RecordFloor(r.Name, r.Floor);
    }
}
BENCHMARK(BM_StartupAgainstBaseline)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
