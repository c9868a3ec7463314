// XSession and GameProcess.
#include "tests/e2e/x_session.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

void Pause(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

bool Near(QRgb pixel, QRgb wanted, int tolerance)
{
    return std::abs(qRed(pixel) - qRed(wanted)) <= tolerance && std::abs(qGreen(pixel) - qGreen(wanted)) <= tolerance &&
           std::abs(qBlue(pixel) - qBlue(wanted)) <= tolerance;
}

XSession::XSession(QSize screen)
{
    const QString mode = QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height());
    for (int n = 90; n < 140; ++n) {
        if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            continue;
        const QString display = QStringLiteral(":%1").arg(n);
        FServer.start(QStringLiteral("Xvfb"), {display, QStringLiteral("-screen"), QStringLiteral("0"),
                                               mode, QStringLiteral("-nolisten"),
                                               QStringLiteral("tcp")});
        if (!FServer.waitForStarted(5000))
            return;
        for (int i = 0; i < 100 && !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)); ++i)
            Pause(50);
        if (FServer.state() == QProcess::Running) {
            FDisplay = display;
            return;
        }
    }
}

XSession::~XSession()
{
    FServer.terminate();
    FServer.waitForFinished(5000);
}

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
    import.waitForFinished(10000);
    return QImage::fromData(import.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
}

std::optional<QString> XSession::WaitForWindow(const QString& pattern, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < timeoutMs) {
        const QString ids = Run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                           QStringLiteral("--name"), pattern})
                                .trimmed();
        if (!ids.isEmpty())
            return ids.split(QLatin1Char('\n')).front();
        Pause(50);
    }
    return std::nullopt;
}

QRect XSession::Geometry(const QString& window)
{
    const QString out = Run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), window});
    static const QRegularExpression at(QStringLiteral("Position: (\\d+),(\\d+).*Geometry: (\\d+)x(\\d+)"),
                                       QRegularExpression::DotMatchesEverythingOption);
    const auto m = at.match(out);
    if (!m.hasMatch())
        return {};
    return QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
}

GameProcess::GameProcess(const XSession& x, const std::function<void(const QString& folder)>& prepare,
                         const QStringList& environment)
{
    const QString copy = QDir(FFolder.path()).filePath(QStringLiteral("zelmar"));
    QFile::copy(QStringLiteral(ZELMAR_EXECUTABLE), copy);
    if (prepare)
        prepare(FFolder.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), x.Display());
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    for (const QString& entry : environment)
        env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    FProcess.setProcessEnvironment(env);
    FProcess.setWorkingDirectory(QDir::tempPath());
    FStarted.start();
    FProcess.start(copy, {});
    FProcess.waitForStarted(5000);
}

GameProcess::~GameProcess()
{
    if (FProcess.state() != QProcess::NotRunning) {
        FProcess.kill();
        FProcess.waitForFinished(5000);
    }
}
