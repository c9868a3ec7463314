// Games played by keys with the real Orca listening, as on a Russian and on an English desktop: what it speaks for
// each event of a game, the windows read line by line, the end of a game with keys still coming, and where the
// focus is once a window closes, read from Orca's own log of its speech.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <optional>

#include "records/codepage.h"
#include "records/record_file.h"
#include "records/table_store.h"
#include "tests/e2e/private_bus.h"
#include "tests/e2e/screen_reader.h"
#include "tests/e2e/x_session.h"
#include "view/end_key_guard.h"

namespace {

constexpr int SpokenWithinMs = 3000;
// Level 18 brings a row every 5 s with five to seven ones, and its sixth cleared row raises the level.
constexpr int StartLevel = 18;
constexpr int Points = 100 + 10 * StartLevel;
constexpr int WrongBitPenalty = 50;
// A game of level 0 left alone: rows at 1, 6 ... 26 s, and the tick 5 s after the sixth finds the board full.
constexpr int PaceMs = 5000;

// What Orca says on one desktop, as patterns; "%1" and on are filled in where they are used.
struct Desktop {
    const char* Locale;
    const char* Caption;
    const char* NewRow;
    const char* FirstRow;
    const char* BitOn;
    const char* BitOff;
    const char* WrongBit;
    const char* Paused;
    const char* Resumed;
    const char* Home;
    const char* Rules;
    const char* RulesHint;
    const char* RulesFirstLine;
    const char* RulesLastLine;
    const char* Records;
    const char* NewGame;
    const char* SixOfSix;
    const char* GameOver;
    const char* NamePrompt;
    const char* OfferedName;
    const char* EndDialog;
    const char* PlayAgain;
    const char* TableLine;
    // The role words of the other language: none may be heard.
    const char* ForeignRoles;
    // The progress window, and its first table's name.
    const char* Progress;
    const char* ProgressTable;
};

const Desktop Russian{
    "ru_RU.UTF-8",
    "^Zelmar\\. Версия 1\\.0\\.1\\.47",
    "^Новая строка %1, занято %2 из 6\\.?$",
    "^Строка 1: (\\d+), биты [01 ]+, введено (\\d+)$",
    "^%1 включён, введено %1\\.?$",
    "^%1 выключен, введено 0\\.?$",
    "^%1 включён, лишний, минус 50, счёт %2\\.?$",
    "^Пауза\\.?$",
    "^Продолжение\\.?$",
    "^Zelmar%1 рамка\\.?$",
    "^Правила игры диалог",
    "^Tab — правила по строкам\\.?$",
    "^Задача игрока — представить число",
    "^F1 — правила, +Ctrl\\+H — рекорды, +Ctrl\\+I — успехи, +Ctrl\\+Q — выход\\.?$",
    "^Лучшие результаты диалог Ваш лучший счёт в этом запуске: 0",
    "^Новая игра диалог",
    ", занято 6 из 6\\.?$",
    "^Игра окончена, счёт %1\\.?$",
    "^Таблица рекордов диалог Введите ваше имя для таблицы рекордов:",
    "^без имени выделен\\.?$",
    "^Игра окончена диалог Ваш результат: %1\\. Результат записан: %2-е место\\.?$",
    "^Играть ещё раз нажимаемая кнопка",
    "^%1\\.?$",
    "\\b(push button|dialog|frame|list with|spin button|radio button|status bar|selected|text)\\b",
    "^Успехи диалог На этой неделе: игр %1",
    "^Счёт каждой игры\\.?$",
};

const Desktop English{
    "en_US.UTF-8",
    "^Zelmar\\. Version 1\\.0\\.1\\.47",
    "^New row %1, %2 of 6 taken\\.?$",
    "^Row 1: (\\d+), bits [01 ]+, entered (\\d+)$",
    "^%1 on, entered %1\\.?$",
    "^%1 off, entered 0\\.?$",
    "^%1 on, not in the number, minus 50, score %2\\.?$",
    "^Paused\\.?$",
    "^Resumed\\.?$",
    "^Zelmar%1 frame\\.?$",
    "^Rules of the game dialog",
    "^Tab — the rules line by line\\.?$",
    "^The player’s task is to write the number",
    "^F1 — rules, +Ctrl\\+H — records, +Ctrl\\+I — progress, +Ctrl\\+Q — quit\\.?$",
    "^Best results dialog Your best score in this run: 0",
    "^New game dialog",
    ", 6 of 6 taken\\.?$",
    "^Game over, score %1\\.?$",
    "^Record table dialog Enter your name for the record table:",
    "^no name selected\\.?$",
    "^Game over dialog Your result: %1\\. Result saved: place %2\\.?$",
    "^Play again push button",
    "^%1\\.?$",
    "(нажимаемая кнопка|диалог|рамка|список|выделен)",
    "^Progress dialog This week: games %1",
    "^Score of each game\\.?$",
};

QString Pattern(const char* pattern) { return QString::fromUtf8(pattern); }

// The first row of the board as the tree names it: its target and bits, while it waits to be solved.
struct FirstRow {
    int Target = 0;
    int Value = 0;
};

bool LocaleExists(const QString& locale)
{
    QProcess list;
    list.start(QStringLiteral("locale"), {QStringLiteral("-a")});
    list.waitForFinished(WaitLimitMs);
    QString wanted = locale;
    wanted.replace(QStringLiteral("UTF-8"), QStringLiteral("utf8"));
    return QString::fromLatin1(list.readAllStandardOutput()).split(QLatin1Char('\n')).contains(wanted, Qt::CaseInsensitive);
}

class ScreenReaderTest : public ::testing::Test {
protected:
    explicit ScreenReaderTest(const Desktop& desktop) : Speaks(desktop) {}

    // Starts the game, with a table beside it when given; false when the test cannot go on.
    void Start(const QStringList& arguments, const TRecordLines& table = {})
    {
        for (const char* program : {"/usr/bin/orca", "/usr/bin/openbox", "/usr/bin/speech-dispatcher"})
            if (!QFileInfo::exists(QString::fromLatin1(program)))
                GTEST_SKIP() << program << " is not installed (scripts/packages.txt names it)";
        if (!LocaleExists(QString::fromLatin1(Speaks.Locale)))
            GTEST_SKIP() << Speaks.Locale << " is not generated on this machine (scripts/setup.sh makes it)";
        ASSERT_TRUE(x.Started()) << "Xvfb must start";
        ASSERT_FALSE(bus.Address().isEmpty()) << bus.Why().toStdString();
        orca.emplace(x, bus, QString::fromLatin1(Speaks.Locale));
        if (orca->AnotherOrcaRuns())
            GTEST_SKIP() << "another Orca runs for this user, and Orca 43 starts only once per user";
        ASSERT_TRUE(orca->Ready()) << "openbox and Orca start: " << orca->Why();
        Launched = QTime::currentTime();
        const auto prepare = [table](const QString& folder) {
            if (!table.empty())
                SaveRecordFile(folder + QStringLiteral("/zelmar.dat"), table);
        };
        game.emplace(x, prepare, bus.GameEnvironment() << QStringLiteral("LANG=") + QString::fromLatin1(Speaks.Locale),
                     arguments);
        window = x.WaitForWindow(Pattern(Speaks.Caption));
        ASSERT_TRUE(window) << game->State();
    }

    // The key, with the time it went, for the speech that answers it.
    QTime Key(const QString& key)
    {
        const QTime at = QTime::currentTime();
        x.Run(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
        return at;
    }
    QTime BitKey(int bit) { return Key(QString::number(8 - bit)); }

    // Waits until the first row is an active row other than the one given, and reads it.
    FirstRow WaitForFirstRow(int notTarget = 0)
    {
        const QString row = Pattern(Speaks.FirstRow);
        const Tree tree = ReadTree(bus, x, row);
        const QRegularExpression item(QStringLiteral("\t") + row.mid(1));
        for (const QString& line : tree.Lines)
            if (const auto m = item.match(line); m.hasMatch() && m.captured(1).toInt() != notTarget)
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
                last = BitKey(bit);
        return last;
    }

    // Waits until Orca says something that matches, at the time or after it, and expects it within the limit.
    std::optional<Spoken> Hears(const char* what, const QTime& from, const QString& pattern, int withinMs = SpokenWithinMs)
    {
        const std::optional<Spoken> said = orca->WaitFor(pattern, from);
        if (!said) {
            ADD_FAILURE() << what << ": nothing like " << pattern.toStdString() << "\n" << orca->Transcript();
            return said;
        }
        EXPECT_LE(from.msecsTo(said->At), withinMs) << what << " came late: " << said->Text.toStdString();
        return said;
    }

    int Count(const QString& pattern) const
    {
        const QRegularExpression wanted(pattern);
        const std::vector<Spoken> said = orca->Said();
        return static_cast<int>(
            std::count_if(said.begin(), said.end(), [&](const Spoken& s) { return wanted.match(s.Text).hasMatch(); }));
    }

    // Every utterance in Orca's language, and none said twice in a row: a phrase cut by a key and said again
    // has the key's echo between.
    void ExpectOneLanguageAndNothingTwice()
    {
        const QRegularExpression foreign(Pattern(Speaks.ForeignRoles));
        const std::vector<Spoken> said = orca->Said();
        for (std::size_t i = 0; i < said.size(); ++i) {
            EXPECT_FALSE(foreign.match(said[i].Text).hasMatch()) << "a role word of another language: "
                                                                   << said[i].Text.toStdString();
            if (i > 0) {
                EXPECT_NE(said[i].Text, said[i - 1].Text) << "said twice in a row\n" << orca->Transcript();
            }
        }
    }

    const Desktop& Speaks;
    // When the game was started: its first row may be told before its window is found.
    QTime Launched;
    XSession x;
    PrivateBus bus{x.Display()};
    std::optional<ScreenReader> orca;
    std::optional<GameProcess> game;
    std::optional<QString> window;
};

class ScreenReaderGame : public ScreenReaderTest {
protected:
    ScreenReaderGame() : ScreenReaderTest(Russian) {}
};

TEST_F(ScreenReaderGame, OrcaSpeaksEveryEventOfAGamePlayedByKeys)
{
    Start({QStringLiteral("--level"), QString::number(StartLevel)});
    if (HasFatalFailure() || IsSkipped())
        return;
    const FirstRow first = WaitForFirstRow();
    ASSERT_TRUE(Hears("a new row", Launched, Pattern(Speaks.NewRow).arg(first.Target).arg(1), WaitLimitMs));
    int wrong = 0;
    while (first.Target & (1 << wrong))
        ++wrong;
    ASSERT_TRUE(Hears("a wrong bit, with what it cost", BitKey(wrong),
                      Pattern(Speaks.WrongBit).arg(1 << wrong).arg(-WrongBitPenalty)));
    ASSERT_TRUE(Hears("the bit off", BitKey(wrong), Pattern(Speaks.BitOff).arg(1 << wrong)));
    ASSERT_TRUE(Hears("pause", Key(QStringLiteral("p")), Pattern(Speaks.Paused)));
    ASSERT_TRUE(Hears("resume", Key(QStringLiteral("p")), Pattern(Speaks.Resumed)));

    // Each window is heard, and once it closes, the main window's short name; an arrow then reads the row.
    const QString home = Pattern(Speaks.Home).arg(QStringLiteral(" — с уровня %1").arg(StartLevel));
    for (const char* opened : {Speaks.Rules, Speaks.Records, Speaks.NewGame}) {
        const char* key = opened == Speaks.Rules ? "F1" : opened == Speaks.Records ? "ctrl+h" : "ctrl+n";
        SCOPED_TRACE(key);
        ASSERT_TRUE(Hears("the window", Key(QString::fromLatin1(key)), Pattern(opened)));
        ASSERT_TRUE(Hears("the way home", Key(QStringLiteral("Escape")), home));
    }
    ASSERT_TRUE(Hears("the row, on asking", Key(QStringLiteral("Down")),
                      QStringLiteral("^Строка 1: %1, биты 0 0 0 0 0 0 0 0, введено 0\\.?$").arg(first.Target)));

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
    const std::optional<Spoken> lastPlace = orca->WaitFor(QStringLiteral(", осталось одно место\\.?$"), waiting);
    ASSERT_TRUE(lastPlace) << orca->Transcript();
    const std::optional<Spoken> end = orca->WaitFor(Pattern(Speaks.GameOver).arg(score), lastPlace->At);
    ASSERT_TRUE(end) << "the end and its score\n" << orca->Transcript();
    ASSERT_TRUE(orca->WaitFor(QStringLiteral("^Игра окончена диалог Ваш результат: %1\\.?$").arg(score), end->At))
        << "a game from a start level enters no table: the dialog says the score alone\n" << orca->Transcript();
    ASSERT_TRUE(orca->WaitFor(Pattern(Speaks.PlayAgain), end->At)) << orca->Transcript();
    QThread::msleep(TEndKeyGuard::GuardAfterOpeningMs + 200);
    Key(QStringLiteral("Escape"));
    EXPECT_TRUE(game->Process().waitForFinished(WaitLimitMs)) << "Escape finishes the game";

    EXPECT_EQ(Count(QStringLiteral("^Решено, плюс ")), 6) << "each solve once\n" << orca->Transcript();
    EXPECT_EQ(Count(Pattern(Speaks.NewRow).arg(first.Target).arg(1)), 1) << "each row once";
    EXPECT_EQ(Count(Pattern(Speaks.Paused)), 1) << "a window's own pause goes unsaid";
    EXPECT_EQ(Count(QStringLiteral("осталось одно место")), 1) << "one place left, once";
    ExpectOneLanguageAndNothingTwice();
}

// An English desktop hears the game in English.
class ScreenReaderGameInEnglish : public ScreenReaderTest {
protected:
    ScreenReaderGameInEnglish() : ScreenReaderTest(English) {}
};

TEST_F(ScreenReaderGameInEnglish, OrcaSpeaksTheGameInEnglish)
{
    Start({QStringLiteral("--level"), QString::number(StartLevel)});
    if (HasFatalFailure() || IsSkipped())
        return;
    ASSERT_TRUE(Hears("a new row", Launched, Pattern(Speaks.NewRow).arg(QStringLiteral("\\d+")).arg(1), WaitLimitMs));
    // Level 18's targets have five to seven ones, so the lowest bit alone never solves the row.
    ASSERT_TRUE(Hears("a bit", Key(QStringLiteral("8")),
                      QStringLiteral("^1 (on, entered 1|off, entered 0|on, not in the number, minus 50, score -50)\\.?$")));
    ASSERT_TRUE(Hears("pause", Key(QStringLiteral("p")), Pattern(Speaks.Paused)));
    ASSERT_TRUE(Hears("resume", Key(QStringLiteral("p")), Pattern(Speaks.Resumed)));
    ASSERT_TRUE(Hears("the rules", Key(QStringLiteral("F1")), Pattern(Speaks.Rules)));
    ASSERT_TRUE(Hears("the way home", Key(QStringLiteral("Escape")),
                      Pattern(Speaks.Home).arg(QStringLiteral(" — from level %1").arg(StartLevel))));
    ExpectOneLanguageAndNothingTwice();
}

// A record game of level 0 to its end, in each language: a wrong bit, the records and the rules read line by line,
// digits still typed around the end, the name prompt, where the result went, and the table again.
class ScreenReaderEnd : public ScreenReaderTest, public ::testing::WithParamInterface<const Desktop*> {
protected:
    ScreenReaderEnd() : ScreenReaderTest(*GetParam()) {}
};

TEST_P(ScreenReaderEnd, TheEndOfARecordGameAsAStudentHearsIt)
{
    Start({}, {"  900 Ann", "  -99 x"});
    if (HasFatalFailure() || IsSkipped())
        return;
    const FirstRow first = WaitForFirstRow();
    ASSERT_TRUE(Hears("the first row", Launched, Pattern(Speaks.NewRow).arg(first.Target).arg(1), WaitLimitMs));
    int wrong = 0;
    while (first.Target & (1 << wrong))
        ++wrong;
    ASSERT_TRUE(Hears("a wrong bit, with what it cost", BitKey(wrong),
                      Pattern(Speaks.WrongBit).arg(1 << wrong).arg(-WrongBitPenalty)));

    // The records, line by line, from the first.
    const QTime records = Key(QStringLiteral("ctrl+h"));
    ASSERT_TRUE(Hears("the records window", records, Pattern(Speaks.Records)));
    ASSERT_TRUE(Hears("its first line, current", records, Pattern(Speaks.TableLine).arg(QStringLiteral("900 Ann"))));
    ASSERT_TRUE(Hears("the next line", Key(QStringLiteral("Down")), Pattern(Speaks.TableLine).arg(QStringLiteral("-99 x"))));
    ASSERT_TRUE(Hears("the flat review's line above", Key(QStringLiteral("KP_Home")),
                      Pattern(Speaks.TableLine).arg(QStringLiteral("900 Ann"))));
    const QString home = Pattern(Speaks.Home).arg(QString());
    ASSERT_TRUE(Hears("the way home", Key(QStringLiteral("Escape")), home));

    // The rules, line by line, the keys last.
    const QTime rules = Key(QStringLiteral("F1"));
    ASSERT_TRUE(Hears("the rules window", rules, Pattern(Speaks.Rules)));
    ASSERT_TRUE(Hears("and the way to their lines", rules, Pattern(Speaks.RulesHint)));
    ASSERT_TRUE(Hears("their first line", Key(QStringLiteral("Tab")), Pattern(Speaks.RulesFirstLine)));
    const QTime second = Key(QStringLiteral("Down"));
    ASSERT_TRUE(Hears("the second line", second, QStringLiteral(".")));
    ASSERT_TRUE(Hears("the keys, last", Key(QStringLiteral("End")), Pattern(Speaks.RulesLastLine)));
    ASSERT_TRUE(Hears("the way home", Key(QStringLiteral("Escape")), home));

    // Digits 0.2 s before the board fills and 0.3 s after: the first turns the wrong bit off, the second is
    // nobody's. The board's full at the tick a pace after its sixth row.
    const std::optional<Spoken> sixth = orca->WaitFor(Pattern(Speaks.SixOfSix), Launched);
    ASSERT_TRUE(sixth) << orca->Transcript();
    const QTime ends = sixth->At.addMSecs(PaceMs);
    QThread::msleep(static_cast<unsigned long>(std::max(0, QTime::currentTime().msecsTo(ends) - 200)));
    BitKey(wrong);
    QThread::msleep(static_cast<unsigned long>(std::max(0, QTime::currentTime().msecsTo(ends) + 300)));
    const QTime lastKey = Key(QStringLiteral("5"));
    const std::optional<Spoken> over = Hears("the end, after the last key", lastKey,
                                             Pattern(Speaks.GameOver).arg(-WrongBitPenalty), WaitLimitMs);
    ASSERT_TRUE(over);
    const std::optional<Spoken> prompt = Hears("then the name prompt", over->At, Pattern(Speaks.NamePrompt));
    ASSERT_TRUE(prompt);
    const std::vector<QTime> cuts = orca->Interruptions();
    EXPECT_TRUE(std::none_of(cuts.begin(), cuts.end(), [&](const QTime& at) { return at >= over->At && at <= prompt->At; }))
        << "the end is heard whole\n" << orca->Transcript();
    ASSERT_TRUE(Hears("the offered name, whole", prompt->At, Pattern(Speaks.OfferedName)));

    QThread::msleep(TEndKeyGuard::GuardAfterOpeningMs + 200);
    const QTime entered = Key(QStringLiteral("Return"));
    ASSERT_TRUE(Hears("the end dialog: the score and where it went", entered,
                      Pattern(Speaks.EndDialog).arg(-WrongBitPenalty).arg(2)));
    ASSERT_TRUE(Hears("its button", entered, Pattern(Speaks.PlayAgain)));
    TRecordLines table;
    ASSERT_TRUE(LoadRecordFile(game->Folder() + QStringLiteral("/zelmar.dat"), table));
    const QString offered = QString::fromUtf8(Speaks.OfferedName).section(QLatin1Char(' '), 0, -2).mid(1);
    EXPECT_EQ(table.at(1), EncodeCp1251(QStringLiteral("  -50 ") + offered)) << "no digit reached the name";

    // Play again: the next game's first row once; the records start on this run's result.
    const QTime again = Key(QStringLiteral("Return"));
    ASSERT_TRUE(Hears("the next game's first row", again, Pattern(Speaks.NewRow).arg(QStringLiteral("(\\d+)")).arg(1)));
    const QTime reopened = Key(QStringLiteral("ctrl+h"));
    ASSERT_TRUE(Hears("the records window", reopened, Pattern(Speaks.Records)));
    ASSERT_TRUE(Hears("this run's result, current", reopened, Pattern(Speaks.TableLine).arg(QStringLiteral("-50 ") + offered)));
    ASSERT_TRUE(Hears("the way home", Key(QStringLiteral("Escape")), home));

    // The player's progress: the game that ended is kept, and its table is read row by row.
    ASSERT_TRUE(Hears("the progress window", Key(QStringLiteral("ctrl+i")), Pattern(Speaks.Progress).arg(1)));
    ASSERT_TRUE(Hears("its first table", Key(QStringLiteral("Tab")), Pattern(Speaks.ProgressTable)));
    ASSERT_TRUE(Hears("its first row, to the game's score", Key(QStringLiteral("Right")),
                      QStringLiteral("^%1\\.?$").arg(-WrongBitPenalty)));
    ASSERT_TRUE(Hears("the way home", Key(QStringLiteral("Escape")), home));
    Key(QStringLiteral("ctrl+q"));
    EXPECT_TRUE(game->Process().waitForFinished(WaitLimitMs)) << "Ctrl+Q closes the game";

    EXPECT_EQ(Count(Pattern(Speaks.OfferedName)), 1) << "the name offered once\n" << orca->Transcript();
    EXPECT_EQ(Count(Pattern(Speaks.GameOver).arg(-WrongBitPenalty)), 1) << "the end once";
    ExpectOneLanguageAndNothingTwice();
}

INSTANTIATE_TEST_SUITE_P(Desktops, ScreenReaderEnd, ::testing::Values(&Russian, &English),
                         [](const ::testing::TestParamInfo<const Desktop*>& info) {
                             return info.param == &Russian ? "Russian" : "English";
                         });

} // namespace
