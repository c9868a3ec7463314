// The real program in a real X server: its window, the first row on its timer, a click, a row solved from the
// keyboard with a pause, and whole games.
#include <gtest/gtest.h>

#include <QFile>

#include "records/record_file.h"
#include "tests/e2e/x_session.h"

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
        const auto window = x.WaitForWindow(MainCaption, 15000);
        ASSERT_TRUE(window) << "the main window shows with its version caption";
        main = *window;
        client = x.Geometry(main);
    }

    // Polls screenshots for up to a second until the pixel has the colour.
    bool WaitForPixel(QPoint at, QRgb colour)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 1000) {
            if (Near(x.Screenshot().pixel(at), colour, 10))
                return true;
            Pause(30);
        }
        return false;
    }

    // A point inside the leftmost tile of a row, away from its digit, in screen coordinates.
    QPoint TileProbe(int row) const { return client.topLeft() + QPoint(1 + 80 + 8, 41 + 46 + 331 - 65 * row + 31); }
    QPoint TileCentre(int row) const { return client.topLeft() + QPoint(1 + 80 + 25, 41 + 46 + 331 - 65 * row + 31); }
    QRgb TileColour(int row) { return x.Screenshot().pixel(TileProbe(row)); }

    // Polls a screenshot until the probe of the row has the colour; returns the time it took, or -1.
    qint64 WaitForTile(int row, QRgb colour, int timeoutMs)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < timeoutMs) {
            if (Near(TileColour(row), colour))
                return waited.elapsed();
            Pause(40);
        }
        return -1;
    }

    // Whether the leftmost tile of the row comes to show a 1, active or solved, within two seconds.
    bool ShowsAOne(int row)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 2000) {
            const QRgb c = TileColour(row);
            if (Near(c, Img1Orange) || Near(c, SolvedGreen))
                return true;
            Pause(30);
        }
        return false;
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
};

TEST_F(EndToEnd, WindowFirstRowAndAClick)
{
    EXPECT_EQ(client.size(), QSize(580, 580));
    ASSERT_GE(WaitForTile(0, Img0Grey, 4000), 0) << "the first row arrives";
    const qint64 arrived = game->SinceStart();
    EXPECT_GE(arrived, 900);
    EXPECT_LE(arrived, 3500) << "about a second after start";
    const QPoint at = TileCentre(0);
    x.Run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                                      QStringLiteral("click"), QStringLiteral("1")});
    EXPECT_TRUE(ShowsAOne(0)) << "the clicked tile shows a 1";
}

TEST_F(EndToEnd, ReleaseBelowTheBoardAfterAPressOnItActsOnTheBottomRow)
{
    ASSERT_GE(WaitForTile(0, Img0Grey, 4000), 0);
    const QPoint at = TileCentre(0);
    const QPoint below = client.topLeft() + QPoint(at.x() - client.left(), 41 + 46 + 396 + 40);
    x.Run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                                      QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mousemove"),
                                      QString::number(below.x()), QString::number(below.y()), QStringLiteral("mouseup"),
                                      QStringLiteral("1")});
    EXPECT_TRUE(ShowsAOne(0)) << "the pointer stays with the board from press to release";
}

// A point inside tile column k (0 leftmost) of a row, away from its digit, in screen coordinates.
QPoint ColumnProbe(const QRect& client, int row, int k)
{
    return client.topLeft() + QPoint(1 + 80 + 53 * k + 8, 41 + 46 + 331 - 65 * row + 31);
}

bool ShowsActiveTile(QRgb c) { return Near(c, Img0Grey) || Near(c, Img1Orange); }

TEST_F(EndToEnd, DigitKeysSolveARowAndPauseStopsTheClock)
{
    const QRgb paleCyan = qRgb(0xCC, 0xFF, 0xFF);
    const QPoint frameCorner = client.topLeft() + QPoint(1 + 78, 41 + 46 + 329);
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 4000 && ActiveRows() == 0) // its leftmost tile is orange for 128
        Pause(40);
    ASSERT_EQ(ActiveRows(), 1) << "the first row arrives";
    EXPECT_NE(x.Screenshot().pixel(frameCorner), paleCyan) << "no frame before a key";
    Key(main, "Up"); // the only row stays selected
    EXPECT_TRUE(WaitForPixel(frameCorner, paleCyan)) << "a key shows the frame";

    // Level 0 targets have one bit: try each key, keep the one that turns the row green, clear the others.
    QElapsedTimer solvedAt;
    for (int digit = 1; digit <= 8 && !solvedAt.isValid(); ++digit) {
        const QByteArray key = (digit % 2 ? "KP_" : "") + QByteArray::number(digit); // keypad and main row
        Key(main, key.constData());
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 1500 && !solvedAt.isValid()) {
            const QRgb c = x.Screenshot().pixel(ColumnProbe(client, 0, digit - 1));
            if (Near(c, SolvedGreen))
                solvedAt.start();
            else if (Near(c, Img1Orange) && waited.elapsed() > 200)
                break; // a wrong bit: it stays orange
            Pause(30);
        }
        if (!solvedAt.isValid())
            Key(main, key.constData());
    }
    ASSERT_TRUE(solvedAt.isValid()) << "one digit key solves the row";

    // Pause right after a row arrives, so the add timer has most of its 5 s left.
    waited.restart();
    while (waited.elapsed() < 3000 && Near(x.Screenshot().pixel(ColumnProbe(client, 0, 0)), SolvedGreen))
        Pause(40);
    Pause(300);
    const int before = ActiveRows();
    waited.restart();
    while (waited.elapsed() < 7000 && ActiveRows() == before)
        Pause(20);
    const int rows = ActiveRows();
    ASSERT_EQ(rows, before + 1) << "the next row of the add timer";
    Key(main, "p");
    const QString pausedCaption = QStringLiteral("^Zelmar\\. Версия 1\\.0\\.1\\.47 — пауза$");
    ASSERT_TRUE(x.WaitForWindow(pausedCaption, 3000)) << "the caption tells of the pause";
    const QImage covered = x.Screenshot();
    EXPECT_FALSE(ShowsActiveTile(covered.pixel(TileProbe(0)))) << "the board is covered";
    int word = 0;
    for (int dx = 150; dx < 430; ++dx)
        for (int dy = 170; dy < 230; ++dy)
            word += Near(covered.pixel(client.topLeft() + QPoint(1 + dx, 41 + 46 + dy)), paleCyan, 10);
    EXPECT_GT(word, 300) << "with the word in pale cyan";

    Pause(6000); // longer than a whole interval
    EXPECT_EQ(ActiveRows(), 0) << "still covered";
    Key(main, "Pause");
    QElapsedTimer resumed;
    resumed.start();
    ASSERT_TRUE(x.WaitForWindow(MainCaption, 3000)) << "the caption loses its mark";
    EXPECT_EQ(ActiveRows(), rows) << "no row came during the pause";
    while (resumed.elapsed() < 8000 && ActiveRows() == rows)
        Pause(40);
    const qint64 arrived = resumed.elapsed();
    EXPECT_EQ(ActiveRows(), rows + 1) << "the next row comes after the resume";
    EXPECT_GE(arrived, 2500) << "with the time the add timer had left, nearly 5 s";
    EXPECT_LE(arrived, 6500);
}

} // namespace

namespace {

const QString EndDialogCaption = QStringLiteral("^Zelmar$");
const QString NamePromptCaption = QStringLiteral("^Таблица рекордов$");

// A table whose only line scores below zero, so that a game left alone still earns a place.
class EndToEndWithATable : public EndToEnd {
protected:
    std::function<void(const QString&)> Prepare() override
    {
        return [](const QString& folder) { SaveRecordFile(folder + QStringLiteral("/zelmar.dat"), {"  -99 x"}); };
    }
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
    auto prompt = x.WaitForWindow(NamePromptCaption, 40000);
    ASSERT_TRUE(prompt) << "a score of 0 beats -99: the name is asked first";
    const qint64 endedAt = game->SinceStart();
    EXPECT_GE(endedAt, 30000);
    EXPECT_LE(endedAt, 35000) << "about 31 s after start";
    Key(*prompt, "ctrl+a");
    x.Run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("Tester")});
    x.Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
    auto dialog = x.WaitForWindow(EndDialogCaption, 5000);
    ASSERT_TRUE(dialog) << "then the end dialog";
    EXPECT_EQ(Table(), (TRecordLines{"    0 Tester", "  -99 x"})) << "the table was saved before the end dialog";

    Key(*dialog, "Return");
    ASSERT_GE(WaitForTile(0, Img0Grey, 1500), 0) << "the next game's first row comes at once";
    EXPECT_FALSE(Near(TileColour(1), Img0Grey)) << "and only one row";
    const qint64 restartedAt = game->SinceStart();

    prompt = x.WaitForWindow(NamePromptCaption, 40000);
    ASSERT_TRUE(prompt) << "the second game ends too";
    EXPECT_NEAR(game->SinceStart() - restartedAt, 30000, 3000);
    Key(*prompt, "Return"); // the edit still holds the last name
    dialog = x.WaitForWindow(EndDialogCaption, 5000);
    ASSERT_TRUE(dialog);
    Key(*dialog, "Escape");
    ASSERT_TRUE(game->Process().waitForFinished(10000)) << "Escape finishes the program";
    EXPECT_EQ(game->Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game->Process().exitCode(), 0);
    EXPECT_EQ(Table(), (TRecordLines{"    0 Tester", "    0 Tester", "  -99 x"}));
}

} // namespace
