// The keys around the end of a game: none reaches a window of the end until a second after the first opened and
// every key is up, and what waits for the keys runs once they are quiet.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <vector>

#include "engine/board.h"
#include "engine/game_engine.h"
#include "tests/support/scripted.h"
#include "view/end_key_guard.h"

// Readable texts in a failure's message.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

class EndKeyGuardTest : public ::testing::Test {
protected:
    EndKeyGuardTest() { name.setText(QStringLiteral("без имени")); }
    ~EndKeyGuardTest() override { dialog.hide(); }

    void Press(Qt::Key key, QWidget* to = nullptr) { QTest::keyPress(to ? to : &name, key); }
    void Release(Qt::Key key) { QTest::keyRelease(&name, key); }
    // Keeps a key down for the time, repeating as a held key does.
    void Hold(Qt::Key key, int64_t ms, QWidget* to = nullptr)
    {
        constexpr int64_t RepeatMs = 40;
        for (int64_t held = 0; held < ms; held += RepeatMs) {
            Wait(RepeatMs);
            QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(to ? to : &name, &repeat);
        }
    }
    void Type(Qt::Key key) { QTest::keyClick(&name, key); }
    // The first window of the end opens, as the name prompt does.
    void Open() { dialog.show(); }
    void Wait(int64_t ms) { world.Clock.Advance(ms); }
    // The board fills and meets its next row, whose due time the engine is told.
    void EndAGame(TGameEngine& ended)
    {
        for (int32_t row = 0; row < BoardRows; ++row)
            ended.SetUpRow(row, RowActive, 1 << row);
        ended.Advance(ended.NextRowDue().value());
        ASSERT_TRUE(ended.GameOver());
    }

    ScriptedWorld world;
    TGameEngine game;
    TEndKeyGuard guard{game};
    QWidget board;
    QDialog dialog;
    QLineEdit name{&dialog};
};

TEST_F(EndKeyGuardTest, KeysAroundTheEndNeverReachTheFirstWindow)
{
    Type(Qt::Key_1);
    EXPECT_EQ(name.text(), QStringLiteral("без имени1")) << "while the game goes on, keys work";
    name.setText(QStringLiteral("без имени"));
    Wait(800);
    Press(Qt::Key_7, &board); // held from 0.2 s before the end, on the board ...
    Hold(Qt::Key_7, 200, &board);
    EndAGame(game);
    EXPECT_TRUE(guard.Guarding());
    Hold(Qt::Key_7, 300);
    Type(Qt::Key_8); // ... a key 0.3 s after it ...
    Open();
    Hold(Qt::Key_7, TEndKeyGuard::GuardAfterOpeningMs + 500);
    Type(Qt::Key_9);
    EXPECT_TRUE(guard.Guarding()) << "a second after the window opened, while a key is still down";
    Release(Qt::Key_7); // ... let go late
    EXPECT_FALSE(guard.Guarding()) << "every key up, and the second is over";
    EXPECT_EQ(name.text(), QStringLiteral("без имени")) << "no key reached the window";
    Type(Qt::Key_A);
    EXPECT_EQ(name.text(), QStringLiteral("без имениa")) << "a key after that works at once";
}

// A key let go where the program did not see it (a window closed under it) is down no longer once it stops
// repeating.
TEST_F(EndKeyGuardTest, AKeyLetGoUnseenHoldsTheGuardNoLonger)
{
    Press(Qt::Key_Escape, &board);
    EndAGame(game);
    Open();
    Wait(TEndKeyGuard::HeldWithoutRepeatMs - 1);
    EXPECT_TRUE(guard.Guarding());
    Wait(1);
    EXPECT_FALSE(guard.Guarding());
    Type(Qt::Key_8);
    EXPECT_EQ(name.text(), QStringLiteral("без имени8"));
}

TEST_F(EndKeyGuardTest, TheGuardLastsASecondFromTheWindowsOpening)
{
    EndAGame(game);
    Wait(100);
    Open();
    Wait(TEndKeyGuard::GuardAfterOpeningMs - 1);
    Type(Qt::Key_7);
    EXPECT_EQ(name.text(), QStringLiteral("без имени"));
    Wait(1);
    EXPECT_FALSE(guard.Guarding());
    Type(Qt::Key_8);
    EXPECT_EQ(name.text(), QStringLiteral("без имени8"));

    // A key at the second's end works even before the guard's own timer has looked.
    dialog.hide();
    game.PlayAgain(game.NextRowDue().value_or(0) + 1000);
    EndAGame(game);
    Open();
    world.Clock.Sleep(TEndKeyGuard::GuardAfterOpeningMs);
    Type(Qt::Key_9);
    EXPECT_EQ(name.text(), QStringLiteral("без имени89"));
}

TEST_F(EndKeyGuardTest, WhatWaitsForTheKeysRunsOnceTheyAreQuiet)
{
    std::vector<int64_t> ran;
    const auto note = [&] { ran.push_back(world.Clock.Now()); };
    guard.AfterLastKey(note);
    EXPECT_EQ(ran, std::vector<int64_t>{0}) << "with no key pressed, at once";

    Type(Qt::Key_5);
    Wait(200);
    EndAGame(game);
    guard.AfterLastKey(note);
    guard.AfterLastKey([&] { ran.push_back(-world.Clock.Now()); });
    Wait(300);
    Type(Qt::Key_6);
    Wait(TEndKeyGuard::QuietMs - 1);
    EXPECT_EQ(ran.size(), 1u) << "a key cuts a screen reader's speech: what waits, waits for the next quiet";
    Wait(1);
    EXPECT_EQ(ran, (std::vector<int64_t>{0, 500 + TEndKeyGuard::QuietMs, -(500 + TEndKeyGuard::QuietMs)}))
        << "quiet a second after the last key, in the order they were given";

    ran.clear();
    Press(Qt::Key_6);
    guard.AfterLastKey(note);
    Hold(Qt::Key_6, 5000);
    EXPECT_TRUE(ran.empty()) << "not while a key is down";
    Release(Qt::Key_6);
    Wait(TEndKeyGuard::QuietMs - 1);
    EXPECT_TRUE(ran.empty()) << "each repeat cuts speech as a press does";
    Wait(1);
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(EndKeyGuardTest, ANewGameEndsTheGuard)
{
    EndAGame(game);
    Type(Qt::Key_7);
    EXPECT_EQ(name.text(), QStringLiteral("без имени"));
    game.PlayAgain(game.NextRowDue().value_or(0) + 1000);
    Type(Qt::Key_8);
    EXPECT_EQ(name.text(), QStringLiteral("без имени8"));
    EXPECT_FALSE(guard.Guarding());
}

} // namespace
