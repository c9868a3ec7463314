// The real program over AT-SPI in a private session bus: a screen reader finds the named buttons and reads
// a row's bits from the accessibility tree, and the tree follows a key press.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "tests/e2e/x_session.h"

namespace {

const QString MainCaption = QStringLiteral("^Zelmar\\. Версия 1\\.0\\.1\\.47$");
const QString Python = QStringLiteral("/usr/bin/python3");
const QString TreeScript = QStringLiteral(ZELMAR_SOURCE_DIR "/tests/e2e/accessibility_tree.py");

// A session bus of the test's own for as long as it lives: dbus-run-session around a command that waits.
// The accessibility bus it starts keeps its socket in the runtime folder, named after the display: both are
// the test's own, so that suites running at once never share a bus.
class PrivateBus {
public:
    explicit PrivateBus(const QString& display)
    {
        QFile::setPermissions(FRuntime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), FRuntime.path());
        FSession.setProcessEnvironment(env);
        FSession.start(QStringLiteral("dbus-run-session"),
                       {QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                        QStringLiteral("echo \"$DBUS_SESSION_BUS_ADDRESS\"; exec cat")});
        if (!FSession.waitForStarted(WaitLimitMs))
            return;
        QElapsedTimer waited;
        waited.start();
        while (!FSession.canReadLine() && FSession.state() == QProcess::Running && waited.elapsed() < 60000)
            FSession.waitForReadyRead(1000);
        FAddress = QString::fromUtf8(FSession.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        FSession.closeWriteChannel(); // cat ends, and the session with its bus and its daemons
        if (!FSession.waitForFinished(WaitLimitMs))
            FSession.kill();
        FSession.waitForFinished(WaitLimitMs);
    }
    QString Address() const { return FAddress; }
    QString Runtime() const { return FRuntime.path(); }
    QString Why() { return QString::fromUtf8(FSession.readAllStandardError()); }

private:
    QTemporaryDir FRuntime;
    QProcess FSession;
    QString FAddress;
};

struct Tree {
    int Status = -1;
    QStringList Lines; // "role<TAB>name"
    QString Errors;
};

TEST(EndToEndAccessibility, AScreenReaderFindsTheButtonsAndReadsARowsBits)
{
    if (!QFileInfo::exists(QStringLiteral("/usr/bin/dbus-run-session")))
        GTEST_SKIP() << "dbus-run-session (package dbus-daemon) is not installed";
    if (!QFileInfo::exists(Python))
        GTEST_SKIP() << "python3 is not installed at " << Python.toStdString();
    XSession x;
    ASSERT_TRUE(x.Started()) << "Xvfb must start";
    PrivateBus bus(x.Display());
    if (bus.Address().isEmpty())
        GTEST_SKIP() << "the private session bus could not start: " << bus.Why().toStdString();

    GameProcess game(x, {},
                     {QStringLiteral("DBUS_SESSION_BUS_ADDRESS=") + bus.Address(),
                      QStringLiteral("XDG_RUNTIME_DIR=") + bus.Runtime(),
                      QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"), QStringLiteral("LANG=C.UTF-8")});
    const auto window = x.WaitForWindow(MainCaption);
    ASSERT_TRUE(window) << "the main window shows";

    const auto read = [&](const QString& pattern) {
        QProcess script;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.Address());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), bus.Runtime());
        env.insert(QStringLiteral("DISPLAY"), x.Display());
        script.setProcessEnvironment(env);
        script.start(Python, {TreeScript, pattern, QStringLiteral("60")});
        const bool finished = script.waitForFinished(90000);
        return Tree{finished ? script.exitCode() : -1,
                    QString::fromUtf8(script.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                    QString::fromUtf8(script.readAllStandardError())};
    };

    const Tree arrived = read(QStringLiteral("^Строка 1: \\d+, биты"));
    if (arrived.Status == 4)
        GTEST_SKIP() << arrived.Errors.toStdString();
    ASSERT_EQ(arrived.Status, 0) << "the first row is readable once it came\n"
                                 << arrived.Lines.join(QLatin1Char('\n')).toStdString() << arrived.Errors.toStdString();
    for (const char* button : {"push button\tЛучшие результаты", "push button\tПравила игры"})
        EXPECT_TRUE(arrived.Lines.contains(QString::fromUtf8(button))) << button;
    EXPECT_TRUE(arrived.Lines.contains(QStringLiteral("list\tИгровое поле")));

    static const QRegularExpression firstRow(QStringLiteral("^list item\tСтрока 1: (\\d+), биты 0 0 0 0 0 0 0 0, введено 0$"));
    int32_t target = 0;
    for (const QString& line : arrived.Lines)
        if (const auto m = firstRow.match(line); m.hasMatch())
            target = m.captured(1).toInt();
    ASSERT_GT(target, 0) << "the new row's eight bits are all 0\n" << arrived.Lines.join(QLatin1Char('\n')).toStdString();

    // A wrong bit keeps the row on the board: the digit key of the lowest bit the target lacks.
    int32_t bit = 0;
    while (target & (1 << bit))
        ++bit;
    x.Run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), *window});
    x.Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::number(8 - bit)});
    QStringList bits(8, QStringLiteral("0"));
    bits[7 - bit] = QStringLiteral("1");
    const QString toggled = QStringLiteral("Строка 1: %1, биты %2, введено %3").arg(target).arg(bits.join(QLatin1Char(' '))).arg(1 << bit);
    const Tree after = read(QLatin1Char('^') + QRegularExpression::escape(toggled) + QLatin1Char('$'));
    EXPECT_EQ(after.Status, 0) << "the tree follows the key: " << toggled.toStdString() << "\n"
                               << after.Lines.join(QLatin1Char('\n')).toStdString();
}

} // namespace
