// One game played by keys with the real Orca listening: what it speaks for each event of the game, and where the
// focus is once a window closes, read from Orca's own log of its speech.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QRegularExpression>
#include <optional>

#include "tests/e2e/private_bus.h"
#include "tests/e2e/screen_reader.h"
#include "tests/e2e/x_session.h"

namespace {

const QString MainCaption = QStringLiteral("^Zelmar\\. Версия 1\\.0\\.1\\.47");
constexpr int SpokenWithinMs = 3000;
// Level 18 brings a row every 5 s with five to seven ones, and its sixth cleared row raises the level.
constexpr int StartLevel = 18;
constexpr int Points = 100 + 10 * StartLevel;
constexpr int WrongBitPenalty = 50;

// The first row of the board as the tree names it: its target and bits, while it waits to be solved.
struct FirstRow {
    int Target = 0;
    int Value = 0;
};

class ScreenReaderGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* program : {"/usr/bin/orca", "/usr/bin/openbox", "/usr/bin/speech-dispatcher"})
            if (!QFileInfo::exists(QString::fromLatin1(program)))
                GTEST_SKIP() << program << " is not installed (scripts/packages.txt names it)";
        ASSERT_TRUE(x.Started()) << "Xvfb must start";
        ASSERT_FALSE(bus.Address().isEmpty()) << bus.Why().toStdString();
        if (orca.AnotherOrcaRuns())
            GTEST_SKIP() << "another Orca runs for this user, and Orca 43 starts only once per user";
        ASSERT_TRUE(orca.Ready()) << "openbox and Orca start: " << orca.Why();
        Launched = QTime::currentTime();
        game.emplace(x, std::function<void(const QString&)>{}, bus.GameEnvironment() + Locale,
                     QStringList{QStringLiteral("--level"), QString::number(StartLevel)});
        window = x.WaitForWindow(Caption);
        ASSERT_TRUE(window) << game->State();
    }

    // The key, with the time it went, for the speech that answers it.
    QTime Key(const QString& key)
    {
        const QTime at = QTime::currentTime();
        x.Run(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
        return at;
    }

    // Waits until the first row is an active row other than the one given, and reads it.
    FirstRow WaitForFirstRow(int notTarget = 0)
    {
        const QString other = notTarget ? QStringLiteral("(?!%1,)").arg(notTarget) : QString();
        const QString pattern = QStringLiteral("^Строка 1: %1(\\d+), биты [01 ]+, введено (\\d+)$").arg(other);
        const Tree tree = ReadTree(bus, x, pattern);
        const QRegularExpression row(QStringLiteral("^list item\tСтрока 1: (\\d+), биты [01 ]+, введено (\\d+)$"));
        for (const QString& line : tree.Lines)
            if (const auto m = row.match(line); m.hasMatch() && m.captured(1).toInt() != notTarget)
                return {m.captured(1).toInt(), m.captured(2).toInt()};
        ADD_FAILURE() << "no first row but " << notTarget << ":\n" << tree.Lines.join(QLatin1Char('\n')).toStdString();
        return {};
    }

    // Types the bits the first row lacks; returns when the last key went.
    QTime Solve(const FirstRow& row)
    {
        QTime last;
        for (int bit = 7; bit >= 0; --bit)
            if (((row.Target ^ row.Value) >> bit) & 1)
                last = Key(QString::number(8 - bit));
        return last;
    }

    // Waits until Orca says something that matches, at the time or after it, and expects it within the limit;
    // false when it never came, and the game cannot go on.
    bool Hears(const char* what, const QTime& from, const QString& pattern, int withinMs = SpokenWithinMs)
    {
        const std::optional<Spoken> said = orca.WaitFor(pattern, from);
        if (!said) {
            ADD_FAILURE() << what << ": nothing like " << pattern.toStdString() << "\n" << orca.Transcript();
            return false;
        }
        EXPECT_LE(from.msecsTo(said->At), withinMs) << what << " came late: " << said->Text.toStdString();
        return true;
    }

    int Count(const QString& pattern) const
    {
        const QRegularExpression wanted(pattern);
        const std::vector<Spoken> said = orca.Said();
        return static_cast<int>(
            std::count_if(said.begin(), said.end(), [&](const Spoken& s) { return wanted.match(s.Text).hasMatch(); }));
    }

    // What the game's environment adds to the C locale, which speaks Russian, that it has by default.
    QStringList Locale;
    // When the game was started: its first row may be told before its window is found.
    QTime Launched;
    QString Caption = MainCaption;
    XSession x;
    PrivateBus bus{x.Display()};
    ScreenReader orca{x, bus};
    std::optional<GameProcess> game;
    std::optional<QString> window;
};

TEST_F(ScreenReaderGame, OrcaSpeaksEveryEventOfAGamePlayedByKeys)
{
    const FirstRow first = WaitForFirstRow();
    ASSERT_TRUE(Hears("a new row", Launched, QStringLiteral("^Новая строка %1, занято 1 из 6\\.?$").arg(first.Target),
                      WaitLimitMs));
    int wrong = 0;
    while (first.Target & (1 << wrong))
        ++wrong;
    const QString wrongKey = QString::number(8 - wrong);
    ASSERT_TRUE(Hears("a bit on", Key(wrongKey), QStringLiteral("^%1 включён, введено %1\\.?$").arg(1 << wrong)));
    ASSERT_TRUE(Hears("the bit off", Key(wrongKey), QStringLiteral("^%1 выключен, введено 0\\.?$").arg(1 << wrong)));
    ASSERT_TRUE(Hears("pause", Key(QStringLiteral("p")), QStringLiteral("^Пауза\\.?$")));
    ASSERT_TRUE(Hears("resume", Key(QStringLiteral("p")), QStringLiteral("^Продолжение\\.?$")));

    // Each window is heard, and once it closes, the selected row.
    const QString home = QStringLiteral("^Строка 1: %1, биты 0 0 0 0 0 0 0 0, введено 0\\.?$").arg(first.Target);
    const struct {
        const char* key;
        const char* heard;
    } windows[] = {
        {"F1", "^Правила игры dialog Задача игрока .* Клавиши: 1 … 8 — биты строки слева направо,.* Ctrl\\+Q — выход\\."},
        {"ctrl+h", "^Zelmar dialog"},
        {"ctrl+n", "^Новая игра dialog"},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.key);
        ASSERT_TRUE(Hears("the window", Key(QString::fromLatin1(w.key)), QString::fromUtf8(w.heard)));
        ASSERT_TRUE(Hears("the way home", Key(QStringLiteral("Escape")), home));
    }

    FirstRow row = first;
    int score = -WrongBitPenalty;
    for (int rows = 1; rows <= 6; ++rows) {
        SCOPED_TRACE(rows);
        const QTime solved = Solve(row);
        score += Points;
        ASSERT_TRUE(Hears("a solve", solved, QStringLiteral("^Решено, плюс %1, счёт %2").arg(Points).arg(score)));
        if (rows == 6)
            ASSERT_TRUE(Hears("a rise in level", solved, QStringLiteral("^Уровень %1\\.?$").arg(StartLevel + 1)));
        else
            row = WaitForFirstRow(row.Target);
    }

    // Nothing more is played: the board fills, and the game ends.
    const QTime waiting = QTime::currentTime();
    const std::optional<Spoken> lastPlace = orca.WaitFor(QStringLiteral(", осталось одно место\\.?$"), waiting);
    ASSERT_TRUE(lastPlace) << orca.Transcript();
    const std::optional<Spoken> end = orca.WaitFor(QStringLiteral("^Игра окончена, счёт %1\\.?$").arg(score), lastPlace->At);
    ASSERT_TRUE(end) << "the end and its score\n" << orca.Transcript();
    ASSERT_TRUE(orca.WaitFor(QStringLiteral("^Играть ещё раз push button"), end->At))
        << "the end dialog's button after the end\n" << orca.Transcript();
    Key(QStringLiteral("Escape"));
    EXPECT_TRUE(game->Process().waitForFinished(WaitLimitMs)) << "Escape finishes the game";

    EXPECT_EQ(Count(QStringLiteral("^Решено, плюс ")), 6) << "each solve once\n" << orca.Transcript();
    EXPECT_EQ(Count(QStringLiteral("^Новая строка %1,").arg(first.Target)), 1) << "each row once";
    EXPECT_EQ(Count(QStringLiteral("^Пауза\\.?$")), 1) << "a window's own pause goes unsaid";
    EXPECT_EQ(Count(QStringLiteral("осталось одно место")), 1) << "one place left, once";
}

// An English desktop hears the game in English.
class ScreenReaderGameInEnglish : public ScreenReaderGame {
protected:
    ScreenReaderGameInEnglish()
    {
        Locale = QStringList{QStringLiteral("LANG=en_US.UTF-8")};
        Caption = QStringLiteral("^Zelmar\\. Version 1\\.0\\.1\\.47");
    }
};

TEST_F(ScreenReaderGameInEnglish, OrcaSpeaksTheGameInEnglish)
{
    ASSERT_TRUE(Hears("a new row", Launched, QStringLiteral("^New row \\d+, 1 of 6 taken\\.?$"), WaitLimitMs));
    // Level 18's targets have five to seven ones, so the lowest bit alone never solves the row.
    ASSERT_TRUE(Hears("a bit", Key(QStringLiteral("8")), QStringLiteral("^1 (on, entered 1|off, entered 0)\\.?$")));
    ASSERT_TRUE(Hears("pause", Key(QStringLiteral("p")), QStringLiteral("^Paused\\.?$")));
    ASSERT_TRUE(Hears("resume", Key(QStringLiteral("p")), QStringLiteral("^Resumed\\.?$")));
    ASSERT_TRUE(Hears("the rules", Key(QStringLiteral("F1")),
                      QStringLiteral("^Rules of the game dialog The player’s task .* Ctrl\\+Q — quit\\.")));
    ASSERT_TRUE(Hears("the way home", Key(QStringLiteral("Escape")),
                      QStringLiteral("^Row 1: \\d+, bits [01 ]+, entered \\d+\\.?$")));
}

} // namespace
