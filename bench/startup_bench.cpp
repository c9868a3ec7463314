// Start-up of the real game against the floor of its stack, a Qt window with one label, and against a peer
// game, under an X server of our own: the first frame as the server sees it, and peak memory.
#include <benchmark/benchmark.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "bench/first_damage.h"
#include "bench/summary.h"

extern char** environ;

namespace {

constexpr int Rounds = 15;
constexpr int FrameTimeoutMs = 30000;
// How long the X server may take to say its display; far beyond what it needs on a loaded machine.
constexpr int ServerStartMs = 60000;
// The peer: a small game of another toolkit, from Debian's sgt-puzzles (make bench installs it).
constexpr const char* PeerExecutable = "/usr/games/sgt-mines";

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
            std::optional<long> peak;
            int status = 0;
            WaitFor(10000, peak, status);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool Started() const { return FPid > 0; }
    pid_t Pid() const { return FPid; }
    void Signal(int signal) { kill(FPid, signal); }
    // Waits up to the time given; false when the child still runs.
    bool WaitFor(int ms, std::optional<long>& peakKiB, int& status)
    {
        const double until = MonotonicMs() + ms;
        while (MonotonicMs() < until) {
            rusage usage{};
            int st = 0;
            const pid_t got = wait4(FPid, &st, WNOHANG, &usage);
            if (got == FPid || (got < 0 && errno != EINTR)) {
                FReaped = true;
                peakKiB = usage.ru_maxrss;
                status = st;
                return got == FPid;
            }
            usleep(2000);
        }
        return false;
    }

private:
    pid_t FPid = -1;
    bool FReaped = false;
};

// Reads what the fd gives until the text appears at or after `from` or the time runs out.
bool ReadUntil(int fd, const std::string& wanted, int timeoutMs, std::string& seen, std::size_t from = 0)
{
    const double until = MonotonicMs() + timeoutMs;
    char chunk[4096];
    while (seen.find(wanted, from) == std::string::npos) {
        const double left = until - MonotonicMs();
        if (left <= 0)
            return false;
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(left) + 1);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        const ssize_t got = read(fd, chunk, sizeof chunk);
        if (got <= 0)
            return false;
        seen.append(chunk, static_cast<std::size_t>(got));
    }
    return true;
}

std::vector<std::string> Environment(const std::string& display)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool drop = false;
        for (const char* name : {"DISPLAY=", "QT_QPA_PLATFORM=", "WAYLAND_DISPLAY=", "GDK_BACKEND="})
            drop = drop || entry.rfind(name, 0) == 0;
        if (!drop)
            env.push_back(entry);
    }
    env.push_back("DISPLAY=" + display);
    env.push_back("QT_QPA_PLATFORM=xcb");
    env.push_back("GDK_BACKEND=x11");
    return env;
}

// An X server on a display number it picks itself among the free ones (-displayfd), so that runs at once never
// meet. It must not reset when its last client goes (-noreset): between two launches the watch is its only client,
// and a new connection made during a reset is refused, which a loaded machine makes likely.
class XServer {
public:
    XServer()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        FServer = std::make_unique<Child>(
            std::vector<std::string>{"/usr/bin/Xvfb", "-displayfd", std::to_string(fds[1]), "-noreset", "-screen",
                                     "0", "1280x1024x24", "-nolisten", "tcp"},
            std::vector<std::string>{}, -1);
        close(fds[1]);
        std::string seen;
        if (FServer->Started() && ReadUntil(fds[0], "\n", ServerStartMs, seen))
            FDisplay = std::string(":").append(seen, 0, seen.find('\n'));
        close(fds[0]);
    }
    ~XServer()
    {
        if (FServer && FServer->Started()) {
            FServer->Signal(SIGTERM);
            std::optional<long> peak;
            int status = 0;
            if (!FServer->WaitFor(5000, peak, status))
                FServer->Signal(SIGKILL);
        }
    }
    const std::string& Display() const { return FDisplay; }

private:
    std::unique_ptr<Child> FServer;
    std::string FDisplay;
};

struct Launch {
    double FrameMs;
    long PeakKiB;
};

// The peak resident memory so far of a live process, from the kernel's own count.
std::optional<long> PeakSoFarKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return std::nullopt;
}

// Process start to the first damage of its window; the program is stopped at once, so that its peak memory
// is the peak up to its first frame, and then killed.
std::optional<Launch> LaunchToFirstFrame(const std::vector<std::string>& command, const std::vector<std::string>& env,
                                         const std::string& display, std::string& error)
{
    TFirstDamageWatch watch(display);
    if (!watch.Error().empty()) {
        error = watch.Error();
        return std::nullopt;
    }
    const double start = MonotonicMs();
    Child child(command, env, -1);
    if (!child.Started()) {
        error = "cannot start " + command.front();
        return std::nullopt;
    }
    const std::optional<double> frame = watch.WaitForFirstFrame(FrameTimeoutMs);
    child.Signal(SIGSTOP);
    const std::optional<long> peak = PeakSoFarKiB(child.Pid());
    if (!frame || !peak) {
        error = command.front() + ": no first frame seen (" + (watch.Error().empty() ? "timeout" : watch.Error()) + ")";
        return std::nullopt;
    }
    return Launch{*frame - start, *peak};
}

// Process start to its end, with the peak memory that the launcher reports.
std::optional<Launch> LaunchToEnd(const std::vector<std::string>& command, const std::vector<std::string>& env,
                                  std::string& error)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        error = "no pipe";
        return std::nullopt;
    }
    std::vector<std::string> argv{PEAK_RSS_EXECUTABLE};
    argv.insert(argv.end(), command.begin(), command.end());
    const double start = MonotonicMs();
    Child child(argv, env, fds[1]);
    close(fds[1]);
    std::string seen;
    const char* const marker = "peak-rss-kib ";
    const bool reported = child.Started() && ReadUntil(fds[0], marker, FrameTimeoutMs, seen) &&
                          ReadUntil(fds[0], "\n", 1000, seen, seen.find(marker));
    const double end = MonotonicMs();
    close(fds[0]);
    std::optional<long> launcherPeak;
    int status = 0;
    if (!reported || !child.WaitFor(10000, launcherPeak, status)) {
        error = command.front() + " did not run to its end";
        return std::nullopt;
    }
    return Launch{end - start, std::stol(seen.substr(seen.find(marker) + std::strlen(marker)))};
}

enum { Bare, WithLabel, Game, GameInEnglish, GameInUkrainian, GameInGerman, Peer, GameFullBoard, Programs };

struct TProgram {
    const char* Name;
    std::vector<std::string> Command;
    bool ToTheEnd;
    // The messages' locale: the C locale speaks Russian, the game's own language; the others their own.
    const char* Messages = "C.UTF-8";
};

// The environment with the program's locale in place of the machine's.
std::vector<std::string> InLocale(std::vector<std::string> env, const char* messages)
{
    std::erase_if(env, [](const std::string& entry) {
        return entry.rfind("LC_ALL=", 0) == 0 || entry.rfind("LC_MESSAGES=", 0) == 0 || entry.rfind("LANGUAGE=", 0) == 0 ||
               entry.rfind("LANG=", 0) == 0;
    });
    env.push_back("LANG=C.UTF-8");
    env.push_back(std::string("LC_MESSAGES=") + messages);
    return env;
}

std::optional<Launch> LaunchProgram(const TProgram& p, const std::vector<std::string>& env, const std::string& display,
                                    std::string& error)
{
    const std::vector<std::string> local = InLocale(env, p.Messages);
    return p.ToTheEnd ? LaunchToEnd(p.Command, local, error) : LaunchToFirstFrame(p.Command, local, display, error);
}

void RecordStartupSummary(const double ms[Programs], const double mib[Programs], bool peer)
{
    char line[1100];
    std::snprintf(line, sizeof line,
                  "start-up (medians of %d, to the first damage of the window as the X server reports it):\n"
                  "  first frame: zelmar %.1f ms (in English %.1f ms, Ukrainian %.1f ms, German %.1f ms), window with "
                  "a label %.1f ms, bare window %.1f ms, %s %.1f ms\n"
                  "  peak RSS to the first frame: zelmar %.1f MiB (in English %.1f MiB, Ukrainian %.1f MiB, German "
                  "%.1f MiB), window with a label %.1f MiB, bare window %.1f MiB, %s %.1f MiB\n"
                  "  zelmar after a full board drawn through every number: peak RSS %.1f MiB\n"
                  "  against the bare window: first frame %.2fx, peak RSS %.2fx",
                  Rounds, ms[Game], ms[GameInEnglish], ms[GameInUkrainian], ms[GameInGerman], ms[WithLabel], ms[Bare],
                  peer ? "sgt-mines" : "(no sgt-mines)", ms[Peer], mib[Game], mib[GameInEnglish], mib[GameInUkrainian],
                  mib[GameInGerman], mib[WithLabel], mib[Bare], peer ? "sgt-mines" : "(no sgt-mines)", mib[Peer],
                  mib[GameFullBoard], ms[Game] / ms[Bare], mib[Game] / mib[Bare]);
    RecordFigure("startup", line);
    const std::string label = "a Qt Widgets window of 580 x 580 with one label (startup_baseline --text)";
    const std::string russian = "zelmar in Russian, the C locale (the same run)";
    const struct {
        const char* Name;
        double Value;
        double Target;
        std::string Floor;
    } ratios[] = {
        {"start-up first frame", ms[Game] / ms[WithLabel], 1.15, label + ", process start to first damage"},
        {"start-up first frame, peer game", ms[Game] / ms[Peer], 1.0,
         "sgt-mines (Debian's sgt-puzzles, GTK), process start to first damage"},
        {"start-up peak RSS to the first frame", mib[Game] / mib[WithLabel], 1.15,
         label + ", its peak resident memory up to its first frame"},
        {"start-up peak RSS after a full board", mib[GameFullBoard] / mib[WithLabel], 1.3,
         label + ", its peak resident memory up to its first frame"},
    };
    for (const auto& r : ratios) {
        if (!peer && &r == &ratios[1])
            continue;
        RecordRatio(r.Name, r.Value, r.Target, "");
        RecordFloor(r.Name, r.Floor);
    }
    // A translated game loads its texts where the Russian one loads only its plural forms.
    const struct {
        int Program;
        const char* Language;
    } translated[] = {{GameInEnglish, "English"}, {GameInUkrainian, "Ukrainian"}, {GameInGerman, "German"}};
    for (const auto& t : translated) {
        const std::string frame = std::string("start-up first frame in ") + t.Language;
        RecordRatio(frame, ms[t.Program] / ms[Game], 1.05, "");
        RecordFloor(frame, russian + ", process start to first damage");
        const std::string memory = std::string("start-up peak RSS in ") + t.Language;
        RecordRatio(memory, mib[t.Program] / mib[Game], 1.05, "");
        RecordFloor(memory, russian + ", its peak resident memory up to its first frame");
    }
}

// The programs take turns, so that a slow spell of the machine hits all alike; medians of each.
void BM_StartupAgainstFloor(benchmark::State& state)
{
    XServer x;
    if (x.Display().empty()) {
        state.SkipWithError("no X server (Xvfb) could be started");
        return;
    }
    const bool peer = access(PeerExecutable, X_OK) == 0;
    if (!peer)
        RecordNotRun("start-up first frame, peer game", std::string(PeerExecutable) + " is missing (Debian's sgt-puzzles)");
    const std::vector<std::string> env = Environment(x.Display());
    const TProgram programs[Programs] = {
        {"bare window", {BASELINE_EXECUTABLE}, false},
        {"window with a label", {BASELINE_EXECUTABLE, "--text"}, false},
        {"zelmar", {ZELMAR_EXECUTABLE}, false},
        {"zelmar in English", {ZELMAR_EXECUTABLE}, false, "en_US.UTF-8"},
        {"zelmar in Ukrainian", {ZELMAR_EXECUTABLE}, false, "uk_UA.UTF-8"},
        {"zelmar in German", {ZELMAR_EXECUTABLE}, false, "de_DE.UTF-8"},
        {"sgt-mines", {PeerExecutable}, false},
        {"zelmar to a full board", {FULL_BOARD_EXECUTABLE}, true},
    };
    std::vector<double> ms[Programs], kib[Programs];
    std::string error;
    for (auto _ : state) {
        // One unmeasured start each brings the libraries and fonts into the page cache.
        for (int k = 0; k < Programs; ++k)
            if ((peer || k != Peer) && !LaunchProgram(programs[k], env, x.Display(), error)) {
                state.SkipWithError(error.c_str());
                return;
            }
        for (int round = 0; round < Rounds; ++round) {
            for (int k = 0; k < Programs; ++k) {
                const int which = (round + k) % Programs;
                if (!peer && which == Peer)
                    continue;
                const std::optional<Launch> launch = LaunchProgram(programs[which], env, x.Display(), error);
                if (!launch) {
                    state.SkipWithError(error.c_str());
                    return;
                }
                ms[which].push_back(launch->FrameMs);
                kib[which].push_back(static_cast<double>(launch->PeakKiB));
            }
        }
        state.SetIterationTime(Median(ms[Game]) / 1e3);
    }
    double medianMs[Programs], medianMiB[Programs];
    for (int k = 0; k < Programs; ++k) {
        medianMs[k] = Median(ms[k]);
        medianMiB[k] = Median(kib[k]) / 1024;
        state.counters[std::string(programs[k].Name) + "_ms"] = medianMs[k];
        state.counters[std::string(programs[k].Name) + "_MiB"] = medianMiB[k];
    }
    RecordStartupSummary(medianMs, medianMiB, peer);
}
BENCHMARK(BM_StartupAgainstFloor)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
