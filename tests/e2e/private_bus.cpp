// PrivateBus and ReadTree.
#include "tests/e2e/private_bus.h"

#include <QFile>

namespace {

// A full path, so another python3 earlier in PATH is not picked up.
const QString Python = QStringLiteral("/usr/bin/python3");
const QString TreeScript = QStringLiteral(ZELMAR_SOURCE_DIR "/tests/e2e/accessibility_tree.py");

} // namespace

// Starts the session and reads the bus address from its first line of output. If the start fails
// or no line comes in time, the address stays empty.
PrivateBus::PrivateBus(const QString& display)
{
    // The XDG rules want the runtime folder open to its owner alone.
    QFile::setPermissions(FRuntime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), FRuntime.path());
    FSession.setProcessEnvironment(env);
    // The shell prints the address, then becomes cat, which waits on its input and so keeps the
    // session alive until the destructor closes that channel.
    FSession.start(QStringLiteral("dbus-run-session"),
                   {QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                    QStringLiteral("echo \"$DBUS_SESSION_BUS_ADDRESS\"; exec cat")});
    if (!FSession.waitForStarted(WaitLimitMs))
        return;
    QElapsedTimer waited;
    waited.start();
    // No event loop runs here, so waitForReadyRead does the reading, in turns of a second; the
    // loop also ends if the session dies.
    while (!FSession.canReadLine() && FSession.state() == QProcess::Running && waited.elapsed() < WaitLimitMs)
        FSession.waitForReadyRead(1000);
    FAddress = QString::fromUtf8(FSession.readLine()).trimmed();
}

PrivateBus::~PrivateBus()
{
    FSession.closeWriteChannel(); // cat ends, and the session with its bus and its daemons
    if (!FSession.waitForFinished(WaitLimitMs))
        FSession.kill();
    // Collects the process after a kill; if it has already ended, this returns at once.
    FSession.waitForFinished(WaitLimitMs);
}

QProcessEnvironment PrivateBus::Environment(const QString& display) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), FAddress);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), FRuntime.path());
    env.insert(QStringLiteral("DISPLAY"), display);
    return env;
}

QStringList PrivateBus::GameEnvironment() const
{
    return {QStringLiteral("DBUS_SESSION_BUS_ADDRESS=") + FAddress, QStringLiteral("XDG_RUNTIME_DIR=") + FRuntime.path()};
}

Tree ReadTree(const PrivateBus& bus, const XSession& x, const QString& pattern, int seconds)
{
    QProcess script;
    script.setProcessEnvironment(bus.Environment(x.Display()));
    script.start(Python, {TreeScript, pattern, QString::number(seconds)});
    // The script gets 30 seconds beyond its own limit, 90 in all for the default 60, so that it
    // can report a timeout itself. If it still hasn't finished, Status is -1.
    const bool finished = script.waitForFinished(seconds * 1000 + 30000);
    return Tree{finished ? script.exitCode() : -1,
                QString::fromUtf8(script.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                QString::fromUtf8(script.readAllStandardError())};
}
