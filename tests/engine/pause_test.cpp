// Pausing the game under the virtual clock: no row, no removal, no click while paused, and the time kept.
#include "tests/engine/engine_fixture.h"

namespace {

class PauseTest : public EngineTest {};

TEST_F(PauseTest, AddTimerKeepsItsTimeLeftAndNoRowComesWhilePaused)
{
    Advance(1000); // the first row; the next is due at 6000
    Advance(2000);
    game->HoldPause(TPauseHolder::Key);
    EXPECT_TRUE(game->Paused());
    Advance(60000);
    EXPECT_EQ(game->FRowCount, 1);
    EXPECT_EQ(world.Clock.DueTime(game->AddTimer), -1);
    game->ReleasePause(TPauseHolder::Key);
    EXPECT_EQ(world.Clock.DueTime(game->AddTimer), 63000 + 3000) << "the 3 s it had left";
    Advance(2999);
    EXPECT_EQ(game->FRowCount, 1);
    Advance(1);
    EXPECT_EQ(game->FRowCount, 2);
    EXPECT_EQ(world.Clock.DueTime(game->AddTimer), 66000 + 5000) << "then the level's pace";
}

TEST_F(PauseTest, RemovalsResumeWhereTheyStopped)
{
    game->AddTimer.SetEnabled(false);
    PlaceRow(0, 5);
    PlaceRow(1, 3);
    game->Solve(0);
    game->HoldPause(TPauseHolder::Key); // before even the first stage
    Advance(5000);
    EXPECT_EQ(game->FScore, 0);
    EXPECT_EQ(RowKind[0], RowActive);
    game->ReleasePause(TPauseHolder::Key);
    Advance(1);
    EXPECT_EQ(game->FScore, 100) << "the first stage comes 1 ms after the resume";
    EXPECT_EQ(RowKind[0], RowSolved);
    Advance(400);
    game->HoldPause(TPauseHolder::Key);
    Advance(10000);
    EXPECT_EQ(game->FRowCount, 2) << "the solved row stays while paused";
    EXPECT_EQ(game->FPendingRemovals, 1);
    game->ReleasePause(TPauseHolder::Key);
    Advance(599);
    EXPECT_EQ(game->FRowCount, 2);
    Advance(1);
    EXPECT_EQ(game->FRowCount, 1) << "it leaves after the 600 ms it still had";
    EXPECT_EQ(RowTarget[0], 3);
}

TEST_F(PauseTest, PauseDuringTheSpawnsWaitHoldsItAndResumeLetsItFinish)
{
    Advance(1000); // the first row; the tick at 6000 will find a removal pending
    PlaceRow(1, 3);
    Advance(4500);
    game->Solve(0);
    Advance(1); // first stage at 5501; the second is due at 6501
    world.Clock.At(6200, [&] { game->HoldPause(TPauseHolder::Key); });
    world.Clock.At(20000, [&] {
        EXPECT_EQ(game->FPendingRemovals, 1) << "the removal is stopped";
        EXPECT_EQ(RowKind[0], RowSolved);
        EXPECT_EQ(game->FRowCount, 2) << "and the spawn still waits for it";
        EXPECT_FALSE(game->AddTimer.Enabled()) << "held by the spawn";
    });
    world.Clock.At(30000, [&] { game->ReleasePause(TPauseHolder::Key); });
    world.Clock.At(30300, [&] { EXPECT_EQ(game->FPendingRemovals, 1); });
    world.Clock.At(30302, [&] { EXPECT_EQ(game->FPendingRemovals, 0) << "301 ms after the resume"; });
    // Should the resume fail to free the wait, end it here rather than loop for ever.
    world.Clock.At(60000, [&] {
        if (game->FPendingRemovals > 0) {
            ADD_FAILURE() << "the spawn's wait never ended";
            game->FPendingRemovals = 0;
        }
    });
    Advance(31000 - Now());
    EXPECT_EQ(game->FRowCount, 2) << "row 1 moved down and the waiting spawn added one above it";
    EXPECT_EQ(RowTarget[0], 3);
    EXPECT_EQ(RowKind[1], RowActive);
    EXPECT_TRUE(game->AddTimer.Enabled());
    const int64_t due = world.Clock.DueTime(game->AddTimer);
    EXPECT_GE(due, 30301 + 5000);
    EXPECT_LE(due, 30401 + 5000) << "a fresh countdown from the end of the spawn";
}

// A removal and the next row falling due together after a resume: the row leaves first, so the spawn
// does not wait for it.
TEST_F(PauseTest, ARowDueWithARemovalAfterAResumeComesAtOnce)
{
    Advance(1000); // the first row; the next is due at 6000
    PlaceRow(1, 3);
    Advance(3999);
    game->Solve(0);
    Advance(1); // the first stage at 5000; the row leaves at 6000, with the next row due
    ASSERT_EQ(RowKind[0], RowSolved);
    Advance(500);
    game->HoldPause(TPauseHolder::Key);
    Advance(10000);
    game->ReleasePause(TPauseHolder::Key);
    Advance(500);
    EXPECT_EQ(RowTarget[0], 3) << "the solved row has left";
    EXPECT_EQ(game->FRowCount, 2) << "and the next row came with it";
    EXPECT_EQ(world.Clock.DueTime(game->AddTimer), 16000 + 5000) << "without a wait for the removal";
}

TEST_F(PauseTest, ClicksDoNothingWhilePaused)
{
    game->AddTimer.SetEnabled(false);
    PlaceRow(0, 4);
    game->HoldPause(TPauseHolder::Key);
    const int draws = game->Draws;
    for (int32_t cell = 0; cell < RowCells; ++cell)
        game->Click(0, cell);
    EXPECT_EQ(RowBits[0], TRowBits{});
    EXPECT_EQ(game->FScore, 0);
    EXPECT_EQ(game->Draws, draws);
    EXPECT_EQ(game->RemovalsUnderWay(), 0);
}

TEST_F(PauseTest, AnEndedGameDoesNotPauseAndARemovalStartedWhilePausedWaits)
{
    GameOver = true;
    game->HoldPause(TPauseHolder::Key);
    EXPECT_FALSE(game->Paused());
    GameOver = false;

    game->AddTimer.SetEnabled(false);
    PlaceRow(0, 6);
    PlaceRow(1, 3);
    game->HoldPause(TPauseHolder::Key);
    game->StartRemoval(6);
    Advance(3000);
    EXPECT_EQ(RowKind[0], RowActive);
    game->ReleasePause(TPauseHolder::Key);
    Advance(1);
    EXPECT_EQ(RowKind[0], RowSolved);
}

} // namespace
