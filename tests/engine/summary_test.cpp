// What a game comes to: the time played without its pauses, and each solved row's time and wrong ones.
#include "tests/engine/engine_fixture.h"

namespace {

class SummaryTest : public EngineTest {};

TEST_F(SummaryTest, PlayedAndSolveTimesLeaveOutThePauses)
{
    At(1000); // the first row arrives
    const int32_t first = Board().RowTarget[0];
    At(1200);
    Place(1, 3); // arrives now
    At(1500);
    const int32_t wrongBit = SetWrongOne(0);
    At(2000);
    game.HoldPause(TPauseHolder::Key, now);
    At(4000);
    EXPECT_EQ(game.Summary(now).PlayedMs, 2000) << "the clock stands still while paused";
    At(5000);
    game.ReleasePause(TPauseHolder::Key, now);
    At(7000);
    Solve(0); // 6000 ms after it came, 3000 of them paused
    At(8001); // row 1 has moved down, with its own time
    At(8500);
    Solve(0);
    At(10000);
    game.LeaveGame(now);
    ASSERT_EQ(told.Left.size(), 1u);
    const TGameSummary& summary = told.Left[0];
    EXPECT_EQ(summary.PlayedMs, 10000 - 3000);
    EXPECT_EQ(summary.Score, 2 * 100 - 50);
    EXPECT_EQ(summary.WrongBits, 1);
    EXPECT_EQ(summary.LevelReached, 0);
    EXPECT_FALSE(summary.Finished);
    ASSERT_EQ(summary.Rows.size(), 2u);
    EXPECT_EQ(summary.Rows[0].Target, first);
    EXPECT_EQ(summary.Rows[0].SolveMs, 7000 - 1000 - 3000);
    EXPECT_EQ(summary.Rows[0].WrongBits, 1 << wrongBit);
    EXPECT_EQ(summary.Rows[1].Target, 3);
    EXPECT_EQ(summary.Rows[1].SolveMs, 8500 - 1200 - 3000);
    EXPECT_EQ(summary.Rows[1].WrongBits, 0);
}

TEST_F(SummaryTest, AGameStartedWhilePausedCountsItsTimeFromTheResume)
{
    game.HoldPause(TPauseHolder::Rules, now);
    At(1000);
    Start();
    At(3000);
    EXPECT_EQ(game.Summary(now).PlayedMs, 0);
    At(4000);
    game.ReleasePause(TPauseHolder::Rules, now);
    At(6000);
    EXPECT_EQ(game.Summary(now).PlayedMs, 2000);
}

} // namespace
