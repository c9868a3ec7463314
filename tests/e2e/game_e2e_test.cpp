// The real program in a real X server: its window, the first row on its timer, a click, and whole games.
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
