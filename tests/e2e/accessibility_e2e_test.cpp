// The real program over AT-SPI in a private session bus: a screen reader finds the named buttons and reads
// a row's bits from the accessibility tree, and the tree follows a key press.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "tests/e2e/private_bus.h"
#include "tests/e2e/x_session.h"

namespace {

const QString MainCaption = QStringLiteral("^Zelmar\\. Версия 1\\.0\\.1\\.47$");
const QString Python = QStringLiteral("/usr/bin/python3");

// A missing tool or a bus that cannot start skips the test, while an X server that does not start
// fails it. The tree is read twice: first to learn the row's target, then to see the key's effect.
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

    // The bus comes first because its environment is handed to the program at start. The extra
    // variable makes Qt publish its accessibility tree even when no screen reader has announced
    // itself.
    GameProcess game(x, {},
                     bus.GameEnvironment() + QStringList{QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1")});
    const auto window = x.WaitForWindow(MainCaption);
    ASSERT_TRUE(window) << "the main window shows";

    const auto read = [&](const QString& pattern) { return ReadTree(bus, x, pattern); };

    const Tree arrived = read(QStringLiteral("^Строка 1: \\d+, биты"));
    if (arrived.Status == 4)
        GTEST_SKIP() << arrived.Errors.toStdString();
    ASSERT_EQ(arrived.Status, 0) << "the first row is readable once it came\n"
                                 << arrived.Lines.join(QLatin1Char('\n')).toStdString() << arrived.Errors.toStdString();
    for (const char* button : {"push button\tЛучшие результаты", "push button\tПравила игры"})
        EXPECT_TRUE(arrived.Lines.contains(QString::fromUtf8(button))) << button;
    EXPECT_TRUE(arrived.Lines.contains(QStringLiteral("list\tИгровое поле")));

    static const QRegularExpression firstRow(QStringLiteral("^list item\tСтрока 1: (\\d+), биты 0 0 0 0 0 0 0 0, введено 0$"));
    // Stays 0 when no line matches, so the check below stops the test before a bit is looked for
    // in a target never read.
    int32_t target = 0;
    for (const QString& line : arrived.Lines)
        if (const auto m = firstRow.match(line); m.hasMatch())
            target = m.captured(1).toInt();
    ASSERT_GT(target, 0) << "the new row's eight bits are all 0\n" << arrived.Lines.join(QLatin1Char('\n')).toStdString();

    // A wrong bit keeps the row on the board: the digit key of the lowest bit the target lacks.
    int32_t bit = 0;
    while (target & (1 << bit))
        ++bit;
    // xdotool sends the key to whichever window has the focus, so the focus must have arrived
    // before it; --sync waits for that.
    x.Run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), *window});
    x.Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::number(8 - bit)});
    // Digit 1 is the highest bit and 8 the lowest, in the order the text lists them. For a target
    // of 5, binary 101, the lowest bit lacking is 1: the key is 7, the bits read 0 0 0 0 0 0 1 0
    // and the entered number is 2.
    QStringList bits(8, QStringLiteral("0"));
    bits[7 - bit] = QStringLiteral("1");
    const QString toggled = QStringLiteral("Строка 1: %1, биты %2, введено %3").arg(target).arg(bits.join(QLatin1Char(' '))).arg(1 << bit);
    const Tree after = read(QLatin1Char('^') + QRegularExpression::escape(toggled) + QLatin1Char('$'));
    EXPECT_EQ(after.Status, 0) << "the tree follows the key: " << toggled.toStdString() << "\n"
                               << after.Lines.join(QLatin1Char('\n')).toStdString();
}

} // namespace
