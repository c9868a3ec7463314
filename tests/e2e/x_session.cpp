// XSession and GameProcess.
#include "tests/e2e/x_session.h"

#include "tests/support/private_home.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include "tests/support/c_locale.h"

namespace {

// Sleeps between two looks of a wait.
void Pause(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

} // namespace

// The condition is looked at before the clock, so it gets one look even with a limit of 0. Success
// gives zero or more and a timeout gives -1. The limit is checked between looks, so a slow
// condition can overrun it by its own length.
qint64 WaitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() >= timeoutMs)
            return -1;
        Pause(PollMs);
    }
    return waited.elapsed();
}

// The last look comes after the time is up, so the end of the span is covered too. For 100 ms the
// looks fall at about 0, 30, 60 and 90 ms, then once more near 120. A change that comes and goes
// between two looks is not seen.
bool HoldsFor(int ms, const std::function<bool()>& condition)
{
    QElapsedTimer watched;
    watched.start();
    do {
        if (!condition())
            return false;
        Pause(PollMs);
    } while (watched.elapsed() < ms);
    return condition();
}

// The tolerance is inclusive and each channel must meet it: with 30, a red of 100 matches 130 but
// not 131. Alpha is not compared.
bool Near(QRgb pixel, QRgb wanted, int tolerance)
{
    return std::abs(qRed(pixel) - qRed(wanted)) <= tolerance && std::abs(qGreen(pixel) - qGreen(wanted)) <= tolerance &&
           std::abs(qBlue(pixel) - qBlue(wanted)) <= tolerance;
}

XSession::XSession(QSize screen)
{
    // The server picks a free display itself and writes its number once it takes connections, so suites
    // that run at once never claim the same one. It does not reset when its last client goes (a game that
    // ended, an xdotool done), as a connection made during a reset is refused.
    const QString mode = QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height());
    // Descriptor 1 is the server's standard output, from which the display number is read below.
    // Any failure here leaves FDisplay empty, which is what Started() tests.
    FServer.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                                           QStringLiteral("-screen"), QStringLiteral("0"), mode,
                                           QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!FServer.waitForStarted(WaitLimitMs))
        return;
    QByteArray written;
    const bool ready = WaitUntil([&] {
        // This waits for output in short steps and lets QProcess notice that the server ended. The
        // text is gathered across reads, as the number may arrive in pieces before its newline.
        FServer.waitForReadyRead(100);
        written += FServer.readAllStandardOutput();
        return written.contains('\n') || FServer.state() != QProcess::Running;
    });
    bool number = false;
    // "99" and its newline become display ":99"; empty or other text leaves number false.
    const int display = written.trimmed().toInt(&number);
    if (ready && number && FServer.state() == QProcess::Running)
        FDisplay = QStringLiteral(":%1").arg(display);
}

XSession::~XSession()
{
    FServer.terminate();
    FServer.waitForFinished(WaitLimitMs);
}

// Blocks until the client ends or the limit passes. Failure is not told apart from silence: a
// program that cannot start gives an empty string, and neither the exit code nor stderr is
// returned. A client still running at the limit is killed as the local QProcess goes.
QString XSession::Run(const QString& program, const QStringList& args, int timeoutMs)
{
    QProcess client;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), FDisplay);
    client.setProcessEnvironment(env);
    client.start(program, args);
    client.waitForFinished(timeoutMs);
    return QString::fromUtf8(client.readAllStandardOutput());
}

QImage XSession::Screenshot()
{
    QProcess import;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), FDisplay);
    import.setProcessEnvironment(env);
    import.start(QStringLiteral("/usr/bin/import"), {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    import.waitForFinished(WaitLimitMs);
    // Output that is no PNG gives a null image. The fixed format gives every screenshot the same
    // pixel layout for comparing colours.
    return QImage::fromData(import.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
}

std::optional<QString> XSession::WaitForWindow(const QString& pattern, int timeoutMs)
{
    QString ids;
    const qint64 waited = WaitUntil(
        [&] {
            // xdotool prints one id per line, and nothing when no window matches. The string lives
            // outside the lambda so that the successful look's output is still there after the
            // wait.
            ids = Run(QStringLiteral("xdotool"),
                      {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), pattern})
                      .trimmed();
            return !ids.isEmpty();
        },
        timeoutMs);
    if (waited < 0)
        return std::nullopt;
    // When several windows match, the first one listed is taken.
    return ids.split(QLatin1Char('\n')).front();
}

QRect XSession::Geometry(const QString& window)
{
    const QString out = Run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), window});
    // Position and size stand on separate lines of the output, so the dot has to match newlines
    // too. Output that does not match gives an empty rectangle.
    static const QRegularExpression at(QStringLiteral("Position: (\\d+),(\\d+).*Geometry: (\\d+)x(\\d+)"),
                                       QRegularExpression::DotMatchesEverythingOption);
    const auto m = at.match(out);
    if (!m.hasMatch())
        return {};
    return QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
}

// The order matters: the copy and the settings folder exist before the preparation runs, and the
// preparation is done before the game starts. A failed start is not reported here; State() tells
// of it.
GameProcess::GameProcess(const XSession& x, const std::function<void(const QString& folder)>& prepare,
                         const QStringList& environment, const QStringList& arguments)
{
    const QString copy = QDir(FFolder.path()).filePath(QStringLiteral("zelmar"));
    QFile::copy(QStringLiteral(ZELMAR_EXECUTABLE), copy);
    QDir().mkpath(ConfigFolder(FFolder.path()));
    if (prepare)
        prepare(FFolder.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), x.Display());
    // Whatever the game keeps for the player stays out of the user's own settings, and nothing an
    // administrator set for the machine reaches it.
    UsePrivateHome(env, FFolder.path());
    // Set after UsePrivateHome, so this folder stands whatever that call put in the variable.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), ConfigFolder(FFolder.path()));
    // A platform chosen for the test run itself, such as offscreen, would keep the game's window
    // off the X server.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    UseTheCLocale(env);
    // The caller's entries come last and so win over everything set above. Each is split at its
    // first '=', so "A=b=c" sets A to "b=c".
    for (const QString& entry : environment)
        env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    FProcess.setProcessEnvironment(env);
    FProcess.setWorkingDirectory(QDir::tempPath());
    // The clock starts before the process does, so SinceStart() includes the time the launch
    // takes.
    FStarted.start();
    FProcess.start(copy, arguments);
    FProcess.waitForStarted(WaitLimitMs);
}

// Reading stderr empties it, so a second call returns just what was written since the first.
std::string GameProcess::State()
{
    const QString how = FProcess.state() == QProcess::NotRunning
                            ? QStringLiteral("the game ended with status %1").arg(FProcess.exitCode())
                            : QStringLiteral("the game runs");
    return (how + QStringLiteral("; stderr: ") + QString::fromLocal8Bit(FProcess.readAllStandardError())).toStdString();
}

GameProcess::~GameProcess()
{
    if (FProcess.state() != QProcess::NotRunning) {
        // The wait lets the game be gone before FFolder, destroyed after FProcess, removes the
        // folder it runs from.
        FProcess.kill();
        FProcess.waitForFinished(WaitLimitMs);
    }
}
