// The real program in a real X server: its window, the first row on its timer, a click, a row solved from the
// keyboard, a pause, and whole games, each timed against the real clock.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QThread>

#include "records/codepage.h"
#include "records/record_file.h"
#include "records/table_store.h"
#include "tests/e2e/x_session.h"
#include "view/end_key_guard.h"

namespace {

const QString MainCaption = QStringLiteral("^Zelmar\\. Версия 1\\.0\\.1\\.47$");
const QRgb Img0Grey = qRgb(80, 80, 80);
const QRgb Img1Orange = qRgb(249, 176, 52);
const QRgb SolvedGreen = qRgb(157, 214, 85);

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(x.Started()) << "Xvfb must start";
        game.emplace(x, Prepare());
        const auto window = x.WaitForWindow(MainCaption);
        ASSERT_TRUE(window) << "the main window shows with its version caption; " << game->State();
        shownAt = game->SinceStart();
        main = *window;
        client = x.Geometry(main);
    }

    bool WaitForPixel(QPoint at, QRgb colour)
    {
        return WaitUntil([&] { return Near(x.Screenshot().pixel(at), colour, 10); }) >= 0;
    }

    // A point inside the leftmost tile of a row, away from its digit, in screen coordinates.
    QPoint TileProbe(int row) const { return ColumnProbe(row, 0); }
    // The same inside tile column k (0 leftmost).
    QPoint ColumnProbe(int row, int k) const
    {
        return client.topLeft() + QPoint(1 + 80 + 53 * k + 8, 41 + 46 + 331 - 65 * row + 31);
    }
    QPoint TileCentre(int row) const { return client.topLeft() + QPoint(1 + 80 + 25, 41 + 46 + 331 - 65 * row + 31); }
    QRgb TileColour(int row) { return x.Screenshot().pixel(TileProbe(row)); }

    // Waits until the probe of the row has the colour; returns the time it took, or -1.
    qint64 WaitForTile(int row, QRgb colour)
    {
        return WaitUntil([&] { return Near(TileColour(row), colour); });
    }

    // Whether the leftmost tile of the row comes to show a 1, active or solved; a row of 128 is solved by it
    // and may have left again by the time a slow screenshot looks, so the bare background counts too.
    bool ShowsAOne(int row)
    {
        const QRgb background = QImage(QStringLiteral(":/images/IMGBACK.bmp")).pixel(80 + 8, 331 - 65 * row + 31);
        return WaitUntil([&] {
                   const QRgb c = TileColour(row);
                   return Near(c, Img1Orange) || Near(c, SolvedGreen) || Near(c, background, 10);
               }) >= 0;
    }

    // How many rows show an active tile at their left, from the bottom up.
    int ActiveRows()
    {
        const QImage shot = x.Screenshot();
        const auto active = [&](int row) {
            const QRgb c = shot.pixel(TileProbe(row));
            return Near(c, Img0Grey) || Near(c, Img1Orange);
        };
        int rows = 0;
        while (rows < 6 && active(rows))
            ++rows;
        return rows;
    }

    void Key(const QString& window, const char* key)
    {
        x.Run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        x.Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(key)});
    }

    virtual std::function<void(const QString&)> Prepare() { return {}; }

    XSession x;
    std::optional<GameProcess> game;
    QString main;
    QRect client;
    // When the main window was seen, from the program's start.
    qint64 shownAt = 0;
};

TEST_F(EndToEnd, WindowFirstRowAndAClick)
{
    EXPECT_EQ(client.size(), QSize(580, 580));
    ASSERT_GE(WaitForTile(0, Img0Grey), 0) << "the first row arrives";
    const qint64 arrived = game->SinceStart();
    EXPECT_GE(arrived, 1000) << "not before its second";
    // Its countdown starts as the window is made, before it shows; a loaded machine only makes it look later.
    EXPECT_LE(arrived - shownAt, 3000) << "about a second after start";
    const QPoint at = TileCentre(0);
    x.Run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                                      QStringLiteral("click"), QStringLiteral("1")});
    EXPECT_TRUE(ShowsAOne(0)) << "the clicked tile shows a 1";
}

TEST_F(EndToEnd, ReleaseBelowTheBoardAfterAPressOnItActsOnTheBottomRow)
{
    ASSERT_GE(WaitForTile(0, Img0Grey), 0);
    const QPoint at = TileCentre(0);
    const QPoint below = client.topLeft() + QPoint(at.x() - client.left(), 41 + 46 + 396 + 40);
    x.Run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                                      QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mousemove"),
                                      QString::number(below.x()), QString::number(below.y()), QStringLiteral("mouseup"),
                                      QStringLiteral("1")});
    EXPECT_TRUE(ShowsAOne(0)) << "the pointer stays with the board from press to release";
}

bool ShowsActiveTile(QRgb c) { return Near(c, Img0Grey) || Near(c, Img1Orange); }

TEST_F(EndToEnd, DigitKeysSolveARowThatLeavesASecondLater)
{
    const QRgb paleCyan = qRgb(0xCC, 0xFF, 0xFF);
    const QPoint frameCorner = client.topLeft() + QPoint(1 + 78, 41 + 46 + 329);
    ASSERT_GE(WaitUntil([&] { return ActiveRows() > 0; }), 0) << "the first row arrives";
    EXPECT_NE(x.Screenshot().pixel(frameCorner), paleCyan) << "no frame before a key";
    Key(main, "Down"); // the lowest row stays selected, however many have come
    EXPECT_TRUE(WaitForPixel(frameCorner, paleCyan)) << "a key shows the frame";

    // Level 0 targets have one bit: each key turns its tile orange (a wrong bit, cleared again) or the row green.
    QElapsedTimer sent;
    qint64 solvedAt = -1;
    int solvingDigit = 0;
    for (int digit = 1; digit <= 8 && solvedAt < 0; ++digit) {
        const QByteArray key = (digit % 2 ? "KP_" : "") + QByteArray::number(digit); // keypad and main row
        const QPoint probe = ColumnProbe(0, digit - 1);
        sent.start();
        Key(main, key.constData());
        QRgb shown = 0;
        ASSERT_GE(WaitUntil([&] {
                      shown = x.Screenshot().pixel(probe);
                      return Near(shown, SolvedGreen) || Near(shown, Img1Orange);
                  }),
                  0)
            << "digit " << digit << " toggles its tile";
        if (Near(shown, SolvedGreen)) {
            solvedAt = sent.elapsed();
            solvingDigit = digit;
            break;
        }
        Key(main, key.constData());
        ASSERT_GE(WaitUntil([&] { return Near(x.Screenshot().pixel(probe), Img0Grey); }), 0) << "and back";
    }
    ASSERT_GE(solvedAt, 0) << "one digit key solves the row";

    const QPoint probe = ColumnProbe(0, solvingDigit - 1);
    ASSERT_GE(WaitUntil([&] { return !Near(x.Screenshot().pixel(probe), SolvedGreen); }), 0) << "the row leaves";
    const qint64 left = sent.elapsed();
    EXPECT_GE(left, 1000) << "not before a second after the key";
    EXPECT_LE(left - solvedAt, 3000) << "about a second after it turned green";
}

TEST_F(EndToEnd, PauseKeepsTheTimeLeftUntilTheNextRow)
{
    const QRgb paleCyan = qRgb(0xCC, 0xFF, 0xFF);
    const QString pausedCaption = QStringLiteral("^Zelmar\\. Версия 1\\.0\\.1\\.47 — пауза$");
    ASSERT_GE(WaitUntil([&] { return ActiveRows() > 0; }), 0) << "the first row arrives";
    const int before = ActiveRows();
    ASSERT_GE(WaitUntil([&] { return ActiveRows() > before; }), 0) << "the next row of the add timer";
    QElapsedTimer sinceArrival;
    sinceArrival.start();
    const int rows = ActiveRows();

    // Halfway through the interval, so that the time left and a whole interval differ by seconds.
    const int pauseAt = 2500;
    EXPECT_TRUE(HoldsFor(pauseAt - static_cast<int>(sinceArrival.elapsed()), [&] { return ActiveRows() == rows; }));
    const qint64 pausedAt = sinceArrival.elapsed();
    Key(main, "p");
    ASSERT_TRUE(x.WaitForWindow(pausedCaption)) << "the caption tells of the pause";
    const QImage covered = x.Screenshot();
    EXPECT_FALSE(ShowsActiveTile(covered.pixel(TileProbe(0)))) << "the board is covered";
    int word = 0;
    for (int dx = 150; dx < 430; ++dx)
        for (int dy = 170; dy < 230; ++dy)
            word += Near(covered.pixel(client.topLeft() + QPoint(1 + dx, 41 + 46 + dy)), paleCyan, 10);
    EXPECT_GT(word, 300) << "with the word in pale cyan";
    EXPECT_TRUE(HoldsFor(5000, [&] { return ActiveRows() == 0; })) << "covered for longer than a whole interval";

    QElapsedTimer resumed;
    resumed.start();
    Key(main, "Pause");
    ASSERT_TRUE(x.WaitForWindow(MainCaption)) << "the caption loses its mark";
    ASSERT_GE(WaitUntil([&] { return ActiveRows() > rows; }), 0) << "the next row comes after the resume";
    const qint64 arrived = resumed.elapsed();
    EXPECT_EQ(ActiveRows(), rows + 1);
    const qint64 timeLeft = 5000 - pausedAt;
    EXPECT_GE(arrived, timeLeft - 1500) << "no row came during the pause";
    EXPECT_LE(arrived, timeLeft + 1800) << "with the time the add timer had left, not a whole interval";
}

} // namespace

namespace {

const QString EndDialogCaption = QStringLiteral("^Игра окончена$");
const QString NamePromptCaption = QStringLiteral("^Таблица рекордов$");

// A table whose only line scores below zero, so that a game left alone still earns a place; and the player's
// settings as an earlier run left them, with the name entered then.
class EndToEndWithATable : public EndToEnd {
protected:
    std::function<void(const QString&)> Prepare() override
    {
        return [](const QString& folder) {
            SaveRecordFile(folder + QStringLiteral("/zelmar.dat"), {"  -99 x"});
            QSettings(PlayerSettingsFile(folder), QSettings::IniFormat).setValue(NameKey, QStringLiteral("Ученик"));
        };
    }
    static QString PlayerSettingsFile(const QString& folder)
    {
        return GameProcess::ConfigFolder(folder) + QStringLiteral("/Zelmar/Zelmar.conf");
    }
    static inline const QString NameKey = QStringLiteral("Player/Name");
    // No key reaches the end's first window until a second after it opened, which was before it was found.
    static void AfterTheEndsKeyGuard() { QThread::msleep(TEndKeyGuard::GuardAfterOpeningMs + 200); }
    TRecordLines Table()
    {
        TRecordLines lines;
        EXPECT_TRUE(LoadRecordFile(game->Folder() + QStringLiteral("/zelmar.dat"), lines));
        return lines;
    }
};

TEST_F(EndToEndWithATable, GamesEndWithTheNamePromptPlayAgainAndFinish)
{
    // Left alone, rows come at 1, 6, 11, 16, 21 and 26 s; the tick at 31 s finds the board full.
    auto prompt = x.WaitForWindow(NamePromptCaption);
    ASSERT_TRUE(prompt) << "a score of 0 beats -99: the name is asked first";
    const qint64 endedAt = game->SinceStart();
    EXPECT_GE(endedAt, 30900);
    EXPECT_LE(endedAt - shownAt, 34000) << "about 31 s after start";
    AfterTheEndsKeyGuard();
    Key(*prompt, "Return");
    auto dialog = x.WaitForWindow(EndDialogCaption);
    ASSERT_TRUE(dialog) << "then the end dialog";
    const std::string pupil = EncodeCp1251(QStringLiteral("    0 Ученик"));
    EXPECT_EQ(Table(), (TRecordLines{pupil, "  -99 x"}))
        << "the prompt offered the name an earlier run kept, and the table was saved before the end dialog";

    QElapsedTimer again;
    again.start();
    Key(*dialog, "Return");
    const qint64 firstRow = WaitForTile(0, Img0Grey);
    ASSERT_GE(firstRow, 0) << "the next game's first row";
    EXPECT_LE(again.elapsed(), 4000) << "comes at once, not an interval later";
    EXPECT_FALSE(Near(TileColour(1), Img0Grey)) << "and only one row";
    const qint64 rowSeen = again.elapsed();

    prompt = x.WaitForWindow(NamePromptCaption);
    ASSERT_TRUE(prompt) << "the second game ends too";
    EXPECT_GE(again.elapsed(), 29900) << "rows at 0, 5, ... 25 s; the tick at 30 s finds the board full";
    EXPECT_LE(again.elapsed() - rowSeen, 33000);
    AfterTheEndsKeyGuard();
    Key(*prompt, "ctrl+a");
    x.Run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("Tester")});
    x.Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
    dialog = x.WaitForWindow(EndDialogCaption);
    ASSERT_TRUE(dialog);
    Key(*dialog, "Escape");
    ASSERT_TRUE(game->Process().waitForFinished(WaitLimitMs)) << "Escape finishes the program";
    EXPECT_EQ(game->Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game->Process().exitCode(), 0);
    EXPECT_EQ(Table(), (TRecordLines{pupil, "    0 Tester", "  -99 x"}));
    const QSettings kept(PlayerSettingsFile(game->Folder()), QSettings::IniFormat);
    EXPECT_EQ(kept.value(NameKey).toString().toStdString(), "Tester") << "the name entered last is kept for the next run";
}

} // namespace
