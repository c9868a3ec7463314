// The real program in a real X server: a pause a mouse can end, and the window "Новая игра" holding the pause.
#include <gtest/gtest.h>


#include "tests/e2e/x_session.h"

namespace {

// Each caption is a regular expression for the whole title: the dots are escaped, and ^ and $ keep
// the running caption from matching the paused one, which starts with the same text.
const QString RunningCaption = QStringLiteral("^Zelmar\\. Версия 1\\.0\\.1\\.47$");
const QString PausedCaption = QStringLiteral("^Zelmar\\. Версия 1\\.0\\.1\\.47 — пауза$");
const QString NewGameCaption = QStringLiteral("^Новая игра$");

class LearnerEndToEnd : public ::testing::Test {
protected:
    // A failed ASSERT ends SetUp and GoogleTest then skips the test body, so the body can use main
    // and client unchecked.
    void SetUp() override
    {
        ASSERT_TRUE(x.Started()) << "Xvfb must start";
        game.emplace(x);
        const auto window = x.WaitForWindow(RunningCaption);
        ASSERT_TRUE(window) << "the main window shows with its version caption";
        main = *window;
        client = x.Geometry(main);
    }

    // The key goes to whichever window has the focus, so --sync makes xdotool wait for the focus
    // to arrive first.
    void Key(const QString& window, const char* key)
    {
        x.Run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        x.Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(key)});
    }

    void Click(QPoint at)
    {
        x.Run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                                          QStringLiteral("click"), QStringLiteral("1")});
    }

    // Polls until no visible window's name matches the pattern.
    bool WaitUntilGone(const QString& pattern, int timeoutMs)
    {
        // WaitUntil gives a negative number when the time runs out, so >= 0 means the search came
        // back empty in time.
        return WaitUntil(
                   [&] {
                       return x.Run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                                QStringLiteral("--name"), pattern})
                           .trimmed()
                           .isEmpty();
                   },
                   timeoutMs) >= 0;
    }

    XSession x;
    // Declared after x, so the game is destroyed first, while x still exists; optional delays its
    // start until SetUp has checked x.
    std::optional<GameProcess> game;
    QString main;
    QRect client;
};

TEST_F(LearnerEndToEnd, AClickEndsThePauseAndCtrlNOpensTheNewGameWindowWhichEscapeCloses)
{
    Key(main, "p");
    ASSERT_TRUE(x.WaitForWindow(PausedCaption)) << "P pauses";
    // From the window's corner this is (290, 147).
    Click(client.topLeft() + QPoint(1 + 289, 41 + 46 + 60)); // the covered board, away from the link
    EXPECT_TRUE(x.WaitForWindow(RunningCaption)) << "a click resumes";

    Key(main, "ctrl+n");
    const auto window = x.WaitForWindow(NewGameCaption);
    ASSERT_TRUE(window) << "Ctrl+N opens the window";
    EXPECT_TRUE(x.WaitForWindow(PausedCaption)) << "with the game paused";
    Key(*window, "Escape");
    EXPECT_TRUE(WaitUntilGone(NewGameCaption, WaitLimitMs)) << "Escape closes it";
    EXPECT_TRUE(x.WaitForWindow(RunningCaption)) << "and the game runs again";
    EXPECT_EQ(game->Process().state(), QProcess::Running);
}

} // namespace
