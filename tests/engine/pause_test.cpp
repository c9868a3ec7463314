// Pausing the game: no row, no removal, no click while paused, and the time each countdown had left kept.
#include "tests/engine/engine_fixture.h"

namespace {

class PauseTest : public EngineTest {};

TEST_F(PauseTest, TheAddTimerKeepsItsTimeLeftAndNoRowComesWhilePaused)
{
    struct Case {
        TMs pausedAfter, pausedFor;
    };
    for (const Case c : {Case{2000, 60000}, Case{0, 1000}, Case{4999, 3000}}) {
        SCOPED_TRACE(c.pausedAfter);
        Start(); // the next row is due 5000 ms from here
        const TMs start = now;
        At(start + c.pausedAfter);
        told.Clear();
        game.HoldPause(TPauseHolder::Key, now);
        EXPECT_TRUE(game.Paused());
        EXPECT_EQ(told.Events, (std::vector<std::string>{"Play", "Board", "NextDue none"}));
        Wait(c.pausedFor);
        EXPECT_EQ(game.RowCount(), 1);
        EXPECT_EQ(game.NextRowDue(), std::nullopt);
        game.ReleasePause(TPauseHolder::Key, now);
        const TMs due = now + 5000 - c.pausedAfter;
        EXPECT_EQ(game.NextRowDue(), due) << "the time it had left";
        At(due - 1);
        EXPECT_EQ(game.RowCount(), 1);
        At(due);
        EXPECT_EQ(game.RowCount(), 2);
        EXPECT_EQ(game.NextRowDue(), due + 5000) << "then the level's pace";
    }
}

TEST_F(PauseTest, RemovalsResumeWhereTheyStopped)
{
    struct Case {
        TMs pausedAfter;
        // After the resume: when the row scores (0: it had scored before the pause), and when it leaves.
        TMs scores, leaves;
    };
    for (const Case c : {Case{0, 1, 1001}, Case{1, 0, 1000}, Case{401, 0, 600}}) {
        SCOPED_TRACE(c.pausedAfter);
        Start();
        Place(0, 5);
        Place(1, 3);
        Solve(0);
        Wait(c.pausedAfter);
        game.HoldPause(TPauseHolder::Key, now);
        const int32_t score = game.Score();
        Wait(10000);
        EXPECT_EQ(game.Score(), score);
        EXPECT_EQ(game.RowCount(), 2) << "the solved row stays while paused";
        ASSERT_EQ(game.Leaving().size(), 1u);
        EXPECT_EQ(game.Leaving()[0].Due, std::nullopt);
        game.ReleasePause(TPauseHolder::Key, now);
        const TMs resumed = now;
        if (c.scores > 0) {
            At(resumed + c.scores - 1);
            EXPECT_EQ(game.Score(), 0);
            EXPECT_EQ(Board().RowKind[0], RowActive);
            At(resumed + c.scores);
            EXPECT_EQ(game.Score(), 100);
            EXPECT_EQ(Board().RowKind[0], RowSolved);
        }
        At(resumed + c.leaves - 1);
        EXPECT_EQ(game.RowCount(), 2);
        At(resumed + c.leaves);
        EXPECT_EQ(game.RowCount(), 1);
        EXPECT_EQ(Board().RowTarget[0], 3);
    }
}

// A due row goes on looking every 100 ms through a pause, while the removal it waits for stands still.
TEST_F(PauseTest, APauseDuringTheSpawnsWaitHoldsItAndTheResumeLetsItFinish)
{
    DueRowWaitsForARemoval();
    At(6200);
    game.HoldPause(TPauseHolder::Key, now); // 301 ms before it leaves
    At(20000);
    EXPECT_EQ(game.RowsLeaving(), 1) << "the removal is stopped";
    EXPECT_EQ(Board().RowKind[0], RowSolved);
    EXPECT_EQ(game.RowCount(), 2);
    EXPECT_TRUE(game.SpawnDue()) << "and the row still waits for it";
    EXPECT_EQ(game.NextRowDue(), std::nullopt);
    EXPECT_EQ(game.NextDue(), 20100) << "looking on";
    At(30000);
    game.ReleasePause(TPauseHolder::Key, now);
    At(30300);
    EXPECT_EQ(game.RowsLeaving(), 1);
    At(30301);
    EXPECT_EQ(game.RowsLeaving(), 0) << "301 ms after the resume";
    EXPECT_EQ(game.RowCount(), 1);
    At(30400);
    EXPECT_EQ(game.RowCount(), 2) << "row 1 moved down and the waiting row came above it";
    EXPECT_EQ(Board().RowTarget[0], 3);
    EXPECT_EQ(Board().RowKind[1], RowActive);
    EXPECT_EQ(game.NextRowDue(), 30400 + 5000) << "a fresh countdown from the end of the wait";
}

// A removal and the next row falling due together after a resume: the row leaves first, so the next one does
// not wait for it.
TEST_F(PauseTest, ARowDueWithARemovalAfterAResumeComesAtOnce)
{
    At(1000); // the first row; the next is due at 6000
    Place(1, 3);
    At(4999);
    Solve(0); // scores at 5000 and leaves at 6000, with the next row due
    At(5500);
    game.HoldPause(TPauseHolder::Key, now);
    At(15500);
    game.ReleasePause(TPauseHolder::Key, now);
    At(16000);
    EXPECT_EQ(Board().RowTarget[0], 3) << "the solved row has left";
    EXPECT_EQ(game.RowCount(), 2) << "and the next row came with it";
    EXPECT_FALSE(game.SpawnDue());
    EXPECT_EQ(game.NextRowDue(), 16000 + 5000) << "without a wait for the removal";
}

TEST_F(PauseTest, ClicksDoNothingWhilePaused)
{
    Start();
    Place(0, 4);
    game.HoldPause(TPauseHolder::Key, now);
    told.Clear();
    for (int32_t cell = 0; cell < RowCells; ++cell)
        Toggle(0, cell);
    EXPECT_EQ(Board().RowBits[0], TRowBits{});
    EXPECT_EQ(game.Score(), 0);
    EXPECT_TRUE(told.Events.empty());
    EXPECT_TRUE(game.Leaving().empty());
}

} // namespace
