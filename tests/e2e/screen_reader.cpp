// ScreenReader: its session's programs, and Orca's utterances read from its debug file.
#include "tests/e2e/screen_reader.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <csignal>
#include <unistd.h>

#include "tests/support/c_locale.h"

namespace {

const QString ReadyScript = QStringLiteral(ZELMAR_SOURCE_DIR "/tests/e2e/screen_reader_ready.py");

// The dummy output speaks nowhere; its audio goes to ALSA's null device, as the machine has no sound card.
const char* const SpeechSettings = "AddModule \"dummy\" \"sd_dummy\" \"\"\n"
                                   "DefaultModule dummy\n"
                                   "AudioOutputMethod \"alsa\"\n"
                                   "AudioALSADevice \"null\"\n";

void Write(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
}

// The processes a process started, read from the kernel's list of its children.
QList<pid_t> ChildrenOf(qint64 pid)
{
    QFile list(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
    QList<pid_t> children;
    if (list.open(QIODevice::ReadOnly))
        for (const QByteArray& child : list.readAll().split(' '))
            if (const pid_t id = static_cast<pid_t>(child.trimmed().toLong()); id > 0)
                children << id;
    return children;
}

bool Gone(const QList<pid_t>& pids)
{
    return std::none_of(pids.begin(), pids.end(), [](pid_t pid) { return QFile::exists(QStringLiteral("/proc/%1").arg(pid)); });
}

} // namespace

ScreenReader::ScreenReader(XSession& x, const PrivateBus& bus, const QString& locale)
{
    QProcessEnvironment env = bus.Environment(x.Display());
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        const QString folder = FHome.filePath(QString::fromLatin1(name));
        QDir().mkpath(folder);
        env.insert(QString::fromLatin1(name), folder);
    }
    UseLocale(env, locale);
    Write(FHome.filePath(QStringLiteral("XDG_CONFIG_HOME/speech-dispatcher/speechd.conf")), SpeechSettings);

    FWindowManager.setProcessEnvironment(env);
    FWindowManager.start(QStringLiteral("openbox"), {});
    const bool managed = FWindowManager.waitForStarted(WaitLimitMs) && WaitUntil([&] {
        return FWindowManager.state() == QProcess::Running &&
               x.Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                   .contains(QStringLiteral("window id"));
    }) >= 0;
    if (!managed)
        return;
    FLog = FHome.filePath(QStringLiteral("orca.log"));
    FOrca.setProcessEnvironment(env);
    FOrca.setStandardInputFile(QProcess::nullDevice());
    FOrca.setStandardOutputFile(QProcess::nullDevice());
    const QStringList script{QStringLiteral("script"), QStringLiteral("-q"), QStringLiteral("-f"), QStringLiteral("-c"),
                             QStringLiteral("exec orca --debug-file=/dev/tty"), FLog};
    // Orca starts once per user, and looks for another among the processes it can see: as root, it sees only
    // those of a process namespace of its own, so that suites that run at once each have their Orca. A shell
    // waits in the namespace's first place, where it takes in the speech server as it leaves Orca; the whole
    // namespace goes when the unshare program does.
    FOwnProcesses = ::geteuid() == 0 && QFileInfo::exists(QStringLiteral("/usr/bin/unshare"));
    if (FOwnProcesses)
        FOrca.start(QStringLiteral("/usr/bin/unshare"),
                    QStringList{QStringLiteral("--pid"), QStringLiteral("--mount-proc"), QStringLiteral("--kill-child"),
                                QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("\"$@\"; true"),
                                QStringLiteral("sh")} +
                        script);
    else
        FOrca.start(script.first(), script.mid(1));
    if (!FOrca.waitForStarted(WaitLimitMs))
        return;
    QProcess ready;
    ready.setProcessEnvironment(env);
    ready.start(QStringLiteral("/usr/bin/python3"), {ReadyScript, QString::number(WaitLimitMs / 1000)});
    // Orca gives up at once when another runs for the user; there is nothing to wait for then.
    // Each look lets the processes tell that they ended: no event loop runs here to do it.
    WaitUntil([&] { return ready.waitForFinished(0) || FOrca.waitForFinished(0); }, WaitLimitMs + 30000);
    if (ready.state() != QProcess::NotRunning) {
        ready.kill();
        ready.waitForFinished(WaitLimitMs);
    }
    FReady = ready.exitCode() == 0 && FOrca.state() == QProcess::Running && !AnotherOrcaRuns();
}

ScreenReader::~ScreenReader()
{
    Stop();
    FWindowManager.terminate();
    if (!FWindowManager.waitForFinished(WaitLimitMs))
        FWindowManager.kill();
}

bool ScreenReader::AnotherOrcaRuns() const
{
    QFile log(FLog);
    // The line that says so is in Orca's language; the command it names is the same in every one.
    return log.open(QIODevice::ReadOnly) && log.readAll().contains("orca --replace");
}

std::string ScreenReader::Why()
{
    const auto said = [](QProcess& program) {
        return program.state() == QProcess::NotRunning && program.exitCode() == 0 && program.error() == QProcess::FailedToStart
                   ? QStringLiteral("did not start")
                   : QString::fromLocal8Bit(program.readAllStandardError());
    };
    return (QStringLiteral("openbox: ") + said(FWindowManager) + QStringLiteral("; orca: ") + said(FOrca)).toStdString();
}

void ScreenReader::Stop()
{
    if (FOrca.state() == QProcess::NotRunning)
        return;
    // Orca runs for one user once: the next test's Orca starts only when this one has really gone, so Orca itself
    // is ended and waited for, not only the terminal that runs it.
    const QList<pid_t> orca = ChildrenOf(FOrca.processId());
    if (FOwnProcesses) {
        // Its namespace's first process is killed as unshare goes, and every process of the namespace with it;
        // unshare itself leaves a polite signal to its child, which waits for it.
        FOrca.kill();
        FOrca.waitForFinished(WaitLimitMs);
        WaitUntil([&] { return Gone(orca); });
        return;
    }
    for (const pid_t pid : orca)
        ::kill(pid, SIGTERM);
    if (WaitUntil([&] { return Gone(orca); }) < 0)
        for (const pid_t pid : orca)
            ::kill(pid, SIGKILL);
    WaitUntil([&] { return Gone(orca); });
    FOrca.terminate();
    if (!FOrca.waitForFinished(WaitLimitMs))
        FOrca.kill();
    FOrca.waitForFinished(WaitLimitMs);
}

std::vector<Spoken> ScreenReader::Said() const
{
    QFile log(FLog);
    if (!log.open(QIODevice::ReadOnly))
        return {};
    // An utterance of several lines (the records window's table) is taken by its first.
    static const QRegularExpression utterance(QStringLiteral("^(\\d\\d:\\d\\d:\\d\\d\\.\\d{3})\\d* - SPEECH OUTPUT: '(.*)$"));
    // The voice it was spoken in ends the line, in braces, or in brackets for a flat review's line.
    static const QRegularExpression voice(QStringLiteral("'\\s*\\[?\\{.*\\}\\]?$"));
    std::vector<Spoken> said;
    for (const QByteArray& line : log.readAll().split('\n'))
        if (const auto m = utterance.match(QString::fromUtf8(line.trimmed())); m.hasMatch())
            said.push_back({QTime::fromString(m.captured(1), QStringLiteral("HH:mm:ss.zzz")),
                            m.captured(2).remove(voice)});
    return said;
}

std::vector<QTime> ScreenReader::Interruptions() const
{
    QFile log(FLog);
    if (!log.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression stop(QStringLiteral("^(\\d\\d:\\d\\d:\\d\\d\\.\\d{3})\\d* - DEFAULT: Interrupting presentation"));
    std::vector<QTime> stops;
    for (const QByteArray& line : log.readAll().split('\n'))
        if (const auto m = stop.match(QString::fromUtf8(line.trimmed())); m.hasMatch())
            stops.push_back(QTime::fromString(m.captured(1), QStringLiteral("HH:mm:ss.zzz")));
    return stops;
}

std::optional<Spoken> ScreenReader::WaitFor(const QString& pattern, const QTime& from) const
{
    const QRegularExpression wanted(pattern);
    std::optional<Spoken> found;
    WaitUntil([&] {
        for (const Spoken& s : Said())
            if (s.At >= from && wanted.match(s.Text).hasMatch()) {
                found = s;
                return true;
            }
        return false;
    });
    return found;
}

std::string ScreenReader::Transcript() const
{
    QStringList lines;
    for (const Spoken& s : Said())
        lines << s.At.toString(QStringLiteral("HH:mm:ss.zzz ")) + s.Text;
    return lines.join(QLatin1Char('\n')).toStdString();
}
