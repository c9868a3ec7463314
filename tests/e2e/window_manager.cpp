// WindowManager: openbox started with a configuration of the test's own.
#include "tests/e2e/window_manager.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

// Openbox keeps a margin of the screen free as a panel would, and tells it in _NET_WORKAREA.
QByteArray Configuration(int panel)
{
    // Only the top margin takes the argument. With panel 24 the top margin reads 24 and the other
    // three stay 0, so the work area should begin at y = 24, which is what the constructor waits
    // to see.
    return QStringLiteral(R"(<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>%1</top><bottom>0</bottom><left>0</left><right>0</right></margins>
</openbox_config>
)")
        .arg(panel)
        .toUtf8();
}

// The numbers after the '=' of one xprop line.
QList<int> Cardinals(const QString& line)
{
    QList<int> numbers;
    // The section after the first '=' leaves out digits in the property's own name. A value of "=
    // 0, 24, 1280, 1000" gives those four numbers, and a line without '=' gives an empty list,
    // which the callers take as "not told yet".
    static const QRegularExpression number(QStringLiteral("\\d+"));
    for (const auto& m : number.globalMatch(line.section(QLatin1Char('='), 1)))
        numbers << m.captured().toInt();
    return numbers;
}

} // namespace

// A step that fails leaves FReady false instead of throwing, so a test has to ask Ready() first.
// The session is held by reference and must outlive this object.
WindowManager::WindowManager(XSession& x, int panel) : FX(x)
{
    const QString config = FHome.filePath(QStringLiteral("rc.xml"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write(Configuration(panel)) < 0)
        return;
    // Closing flushes QFile's buffer, so openbox finds the whole configuration when it starts.
    file.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), x.Display());
    // Home, configuration and cache all point into the temporary folder, which keeps the user's
    // own openbox files out of the test.
    env.insert(QStringLiteral("HOME"), FHome.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), FHome.path());
    env.insert(QStringLiteral("XDG_CACHE_HOME"), FHome.path());
    FProcess.setProcessEnvironment(env);
    FProcess.start(QStringLiteral("openbox"), {QStringLiteral("--config-file"), config});
    // A started process does not manage windows yet. The wait also asks for the check window on
    // the root and for a work area that begins below the panel.
    FReady = FProcess.waitForStarted(WaitLimitMs) && WaitUntil([&] {
        return FProcess.state() == QProcess::Running &&
               x.Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                   .contains(QStringLiteral("window id")) &&
               WorkArea().top() == panel;
    }) >= 0;
}

WindowManager::~WindowManager()
{
    FProcess.terminate();
    if (!FProcess.waitForFinished(WaitLimitMs))
        FProcess.kill();
}

QRect WindowManager::WorkArea()
{
    const QList<int> area = Cardinals(FX.Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")}));
    // The property holds x, y, width and height for each desktop in turn, so the first four
    // numbers are the first desktop's.
    return area.size() >= 4 ? QRect(area[0], area[1], area[2], area[3]) : QRect();
}

std::optional<QRect> WindowManager::Frame(const QString& window, QRect* client)
{
    const QList<int> extents =
        Cardinals(FX.Run(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_FRAME_EXTENTS")}));
    // xdotool's geometry counts a reparented window's offset twice; xwininfo's absolute corner is the client's.
    const QString info = FX.Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    static const QRegularExpression geometry(
        QStringLiteral("Absolute upper-left X:\\s+(-?\\d+).*Absolute upper-left Y:\\s+(-?\\d+).*Width:\\s+(\\d+).*Height:\\s+(\\d+)"),
        QRegularExpression::DotMatchesEverythingOption);
    const auto m = geometry.match(info);
    // No value means that the extents or the geometry could not be read, so a caller can poll this
    // while the window is still being framed.
    if (extents.size() != 4 || !m.hasMatch())
        return std::nullopt;
    const QRect inner(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
    if (client)
        *client = inner;
    // The extents come as left, right, top, bottom, while adjusted() takes left, top, right,
    // bottom, hence the order 0, 2, 1, 3. A client of 400x300 at (100, 120) with extents 1, 1, 20,
    // 5 has a frame of 402x325 at (99, 100).
    return inner.adjusted(-extents[0], -extents[2], extents[1], extents[3]);
}
