// The game under the virtual clock: pacing, solving, scoring, removals, levels and the end of a game.
#include <climits>

#include "tests/engine/engine_fixture.h"

namespace {

// Timeline tests keep the add timer running.
class GameTest : public EngineTest {};

// Tests that set the board up by hand hold the add timer, so no row arrives unasked.
class BoardTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The base SetUp runs first, so this acts on a game already started. The hold stops only
        // the clock's ticks: a test can still call AddTimerTimer itself to get one at a chosen
        // moment.
        game->AddTimer.SetEnabled(false);
    }
};

// Start leaves the board empty with the first tick due at 1000 ms. That tick sets the interval to
// 5000, level 0's pace, so the second row comes at 6000.
TEST_F(GameTest, FirstRowAfterOneSecondThenByTheLevelsPace)
{
    Advance(999);
    EXPECT_EQ(game->FRowCount, 0);
    Advance(1);
    EXPECT_EQ(game->FRowCount, 1);
    EXPECT_EQ(game->AddTimer.Interval(), 5000);
    Advance(4999);
    EXPECT_EQ(game->FRowCount, 1);
    Advance(1);
    EXPECT_EQ(game->FRowCount, 2);
}

// The interval does not simply shrink with the level: level 0 uses 5000 ms, level 1 uses 10000,
// and level 3 is back at 5000. Levels 25 and 26 share 1000.
TEST_F(GameTest, PaceFollowsTheLevelAfterEachTick)
{
    struct Case {
        int32_t level;
        int interval;
    };
    for (const Case c : {Case{1, 10000}, Case{2, 7000}, Case{3, 5000}, Case{25, 1000}, Case{26, 1000}}) {
        game->NewGame();
        // The level is set after NewGame, which would put it back to 0, and before the tick, which
        // reads it to choose the interval.
        game->FLevel = c.level;
        game->AddTimerTimer(&game->AddTimer);
        EXPECT_EQ(game->AddTimer.Interval(), c.interval) << c.level;
    }
}

TEST_F(GameTest, IntervalCountsFromTheEndOfASpawnThatWaited)
{
    Advance(1000); // first row; the next tick is due at 6000
    // A second row keeps the board from emptying when row 0 leaves, since an empty board is
    // refilled at once and would blur the timing.
    PlaceRow(1, 3);
    Advance(4500);
    game->Solve(0);
    Advance(1); // first stage at 5501: the row waits its second until 6501
    ASSERT_EQ(game->FPendingRemovals, 1);
    Advance(499); // the tick at 6000 finds the removal pending: the row is due, the add timer held
    EXPECT_TRUE(game->SpawnDue());
    // A due time of -1 means the timer is not scheduled, so no further tick can arrive while this
    // row is waiting.
    EXPECT_EQ(world.Clock.DueTime(game->AddTimer), -1);
    Advance(700);
    EXPECT_FALSE(game->SpawnDue());
    EXPECT_EQ(game->FPendingRemovals, 0);
    EXPECT_EQ(game->FRowCount, 2);
    // The removal ends at 6501 and the waiting spawn may notice up to 100 ms later, so the next
    // tick falls between 11501 and 11601, not at 11000 as a count from the tick at 6000 would
    // give.
    const int64_t due = world.Clock.DueTime(game->AddTimer);
    EXPECT_GE(due, 6501 + 5000) << "the countdown restarts when the spawn ends";
    EXPECT_LE(due, 6501 + 100 + 5000);
}

TEST_F(GameTest, RefillOfAnEmptyBoardRestartsTheCountdownOnly)
{
    Advance(1000);
    ASSERT_EQ(game->FRowCount, 1);
    game->Solve(0);
    // Solved at 1000, the row is marked at 1001 and leaves at 2001. The refill comes in that same
    // instant and moves the next tick from 6000 to 7001, with the interval itself unchanged.
    Advance(1001);
    EXPECT_EQ(game->FRowCount, 1);
    EXPECT_EQ(game->AddTimer.Interval(), 5000);
    EXPECT_EQ(world.Clock.DueTime(game->AddTimer), 2001 + 5000);
}

// The interval is chosen once the wait is over, not when the tick arrives. The tick comes at level
// 18, the removal then completes the sixth solved row, and the spawn reads level 19, which gives
// 4000.
TEST_F(BoardTest, LevelReachedDuringTheWaitSetsTheNextInterval)
{
    game->FLevel = 18;
    game->FSolvedInLevel = 5;
    PlaceRow(0, 0b1111100);
    PlaceRow(1, 0b11111000);
    game->Solve(1);
    Advance(1);
    ASSERT_EQ(game->FPendingRemovals, 1);
    game->AddTimerTimer(&game->AddTimer); // a tick while the removal waits
    Advance(1100);
    EXPECT_EQ(game->FLevel, 19);
    EXPECT_EQ(game->AddTimer.Interval(), 4000);
    EXPECT_EQ(game->FRowCount, 2);
}

// A removal has two stages: 1 ms after the solving click the row is marked and scored, and 1000 ms
// after that it leaves and the rows above move down. Here that is at 1 and 1001.
TEST_F(BoardTest, SolvedRowScoresAtTheFirstTickAndLeavesASecondLater)
{
    PlaceRow(0, 37);
    PlaceRow(1, 64);
    game->Solve(0);
    EXPECT_EQ(RowKind[0], RowActive) << "marked only at the timer's first tick";
    EXPECT_EQ(game->FScore, 0);
    Advance(1);
    EXPECT_EQ(RowKind[0], RowSolved);
    EXPECT_EQ(game->FScore, 100);
    EXPECT_EQ(game->ScoreCaption, "Счёт: 100");
    Advance(999);
    EXPECT_EQ(RowTarget[0], 37);
    Advance(1);
    EXPECT_EQ(RowTarget[0], 64);
    EXPECT_EQ(RowKind[0], RowActive);
    EXPECT_EQ(RowKind[1], RowEmpty);
    EXPECT_EQ(game->FRowCount, 1);
    EXPECT_EQ(game->FSolvedInLevel, 1);
    EXPECT_EQ(game->RemovalsUnderWay(), 0);
}

// A row is worth 100 plus 10 for each level, so level 3 gives 130 and level 26 gives 360.
TEST_F(BoardTest, RowPointsFollowTheLevel)
{
    for (const auto& [level, points] : {std::pair{0, 100}, {1, 110}, {3, 130}, {25, 350}, {26, 360}}) {
        game->NewGame();
        game->FLevel = level;
        PlaceRow(0, 6);
        PlaceRow(1, 9);
        game->Solve(0);
        Advance(1001);
        EXPECT_EQ(game->FScore, points) << level;
    }
}

TEST_F(BoardTest, PenaltyOnlyForSettingABitTheTargetLacks)
{
    PlaceRow(0, 4);
    struct Step {
        int32_t cell;
        int32_t scoreAfter;
    };
    // Cell n stands for 2 to the power n, so target 4 needs cell 2 alone. Setting cell 0 costs 50
    // each time, and clearing it neither costs nor refunds. Setting cell 2 while cell 0 is set
    // makes 5, not 4, so the row is not solved and no points come.
    const Step steps[] = {{0, -50}, {0, -50}, {0, -100}, {2, -100}, {2, -100}, {0, -100}};
    for (const Step& s : steps) {
        game->Click(0, s.cell);
        EXPECT_EQ(game->FScore, s.scoreAfter) << "cell " << s.cell;
    }
    EXPECT_EQ(game->ScoreCaption, "Счёт: -100");
    // The best score starts at 0 and a negative score does not lower it.
    EXPECT_EQ(game->FBestScore, 0);
}

TEST_F(BoardTest, CompletingClickNeverCosts)
{
    PlaceRow(0, 4);
    game->Click(0, 2);
    Advance(1);
    EXPECT_EQ(game->FScore, 100);
}

TEST_F(BoardTest, NegativeScoreCaptionAndBestScore)
{
    game->AddScore(30);
    game->AddScore(-50);
    EXPECT_EQ(game->ScoreCaption, "Счёт: -20");
    EXPECT_EQ(game->FBestScore, 30);
}

// A removal remembers its row's target, not its place, because rows move while it waits. The rows
// leave at 1001 and 1501. By 1501 target 2 has moved to place 0, and a removal holding on to place
// 1 would take out target 4.
TEST_F(BoardTest, OverlappingRemovalsFindTheirRowsByTarget)
{
    PlaceRow(0, 1);
    PlaceRow(1, 2);
    PlaceRow(2, 4);
    game->Solve(0);
    Advance(500);
    game->Solve(1);
    Advance(501); // row 0 leaves; row 1 (target 2) moves down to place 0
    EXPECT_EQ(RowTarget[0], 2);
    EXPECT_EQ(RowKind[0], RowSolved);
    Advance(500);
    EXPECT_EQ(RowTarget[0], 4);
    EXPECT_EQ(game->FRowCount, 1);
    EXPECT_EQ(game->FScore, 200);
    EXPECT_EQ(game->FPendingRemovals, 0);
}

// The level changes when the row leaves, not when it is scored, so the sixth row earns 100 at
// level 0 and not 110.
TEST_F(BoardTest, SixthRemovalRaisesTheLevelAfterItsSecond)
{
    game->FSolvedInLevel = 5;
    PlaceRow(0, 16);
    PlaceRow(1, 32);
    game->Solve(0);
    Advance(1);
    EXPECT_EQ(game->FScore, 100) << "the sixth row scores at the old level";
    EXPECT_EQ(game->FLevel, 0);
    Advance(1000);
    EXPECT_EQ(game->FLevel, 1);
    EXPECT_EQ(game->FSolvedInLevel, 0);
    EXPECT_EQ(game->LevelCaption, "Уровень: 1");
}

TEST_F(BoardTest, EverySixthRemovalRaisesTheLevel)
{
    struct After {
        int removals;
        int32_t level, solvedInLevel;
    };
    const After table[] = {{1, 0, 1}, {5, 0, 5}, {6, 1, 0}, {7, 1, 1}, {11, 1, 5}, {12, 2, 0}, {18, 3, 0}};
    int removals = 0;
    for (const After& a : table) {
        while (removals < a.removals) {
            // Both rows are set up afresh on each pass. The second one stays behind, so the board
            // never empties and no refill adds a random row.
            PlaceRow(0, 1);
            PlaceRow(1, 2);
            game->Solve(0);
            Advance(1001);
            ++removals;
        }
        EXPECT_EQ(game->FLevel, a.level) << a.removals << " removals";
        EXPECT_EQ(game->FSolvedInLevel, a.solvedInLevel) << a.removals << " removals";
    }
    EXPECT_EQ(game->LevelCaption, "Уровень: 3");
}

TEST_F(BoardTest, TheLevelRisesBeforeAnEmptyBoardIsRefilled)
{
    game->FSolvedInLevel = 5;
    PlaceRow(0, 8);
    game->Solve(0);
    Advance(1001);
    ASSERT_EQ(game->FLevel, 1);
    ASSERT_EQ(game->FRowCount, 1);
    // Level 1 draws targets with two bits set, which shows that the level went up before the
    // number was chosen.
    EXPECT_EQ(OneBits(RowTarget[0]), 2) << "the refill is drawn at the new level";
}

TEST_F(BoardTest, TheFirstStageRedrawsTheRowAsSolved)
{
    PlaceRow(0, 37);
    PlaceRow(1, 64);
    game->Solve(0);
    // Solving redraws the board too, so the count is taken after it and the increase can come only
    // from the first stage.
    const int before = game->Draws;
    Advance(1);
    EXPECT_GT(game->Draws, before);
    EXPECT_EQ(game->DrawnKinds[0], RowSolved) << "the redraw comes after the row is marked";
    EXPECT_EQ(game->DrawnKinds[1], RowActive);
}

TEST_F(BoardTest, NewGameResetsTheBoardAndTheCountersButNotTheBestOrTheTimer)
{
    PlaceRow(0, 37);
    PlaceRow(1, 64, RowSolved);
    RowBits[0][3] = 1;
    UsedNumbers.Include(200);
    game->FLevel = 7;
    game->FSolvedInLevel = 4;
    game->FScore = -30;
    game->FBestScore = 500;
    game->AddTimer.SetInterval(7000);
    // BoardTest holds the timer, so it is switched on here with an interval of its own. Otherwise
    // the checks at the end could not tell a timer left alone from one that was reset.
    game->AddTimer.SetEnabled(true);
    GameOver = true;
    const int draws = game->Draws;
    game->NewGame();
    for (int32_t r = 0; r < BoardRows; ++r) {
        EXPECT_EQ(RowKind[r], RowEmpty) << r;
        EXPECT_EQ(BitsToNumber(RowBits[r]), 0) << r;
    }
    // An old target may stay in place because RowEmpty is what marks the row as free.
    EXPECT_EQ(RowTarget[0], 37) << "targets are left alone";
    EXPECT_EQ(CountUsed(UsedNumbers), 0);
    const std::pair<const char*, int32_t> counters[] = {{"FRowCount", game->FRowCount},
                                                         {"FLevel", game->FLevel},
                                                         {"FSolvedInLevel", game->FSolvedInLevel},
                                                         {"FScore", game->FScore}};
    for (const auto& [name, value] : counters)
        EXPECT_EQ(value, 0) << name;
    EXPECT_EQ(game->FBestScore, 500);
    EXPECT_FALSE(GameOver);
    EXPECT_EQ(game->LevelCaption, "Уровень: 0");
    EXPECT_EQ(game->ScoreCaption, "Счёт: 0");
    EXPECT_EQ(game->Draws, draws + 1);
    EXPECT_TRUE(game->AddTimer.Enabled());
    EXPECT_EQ(game->AddTimer.Interval(), 7000);
}

TEST_F(BoardTest, ARowDueForEverHoldsNothingElseUp)
{
    PlaceRow(0, 1);
    game->FPendingRemovals = 1; // counted, but no removal will ever lower it
    // SpawnRow returns with the row still due instead of blocking until the pending count reaches
    // zero, so the clock can go on and handle clicks.
    game->SpawnRow();
    Advance(60000);
    EXPECT_TRUE(game->SpawnDue());
    EXPECT_EQ(game->FRowCount, 1);
    game->Click(0, 0);
    Advance(1);
    EXPECT_EQ(game->FScore, 100) << "clicks and removals go on";
}

TEST_F(BoardTest, LevelStaysAtTheTop)
{
    game->FLevel = 26;
    game->FSolvedInLevel = 5;
    // The caption is cleared so that its return proves NextLevel announces the level even when it
    // stays at 26. The solved count starts again from 0 as well.
    game->LevelCaption.clear();
    game->NextLevel();
    EXPECT_EQ(game->FLevel, 26);
    EXPECT_EQ(game->FSolvedInLevel, 0);
    EXPECT_EQ(game->LevelCaption, "Уровень: 26");
}

TEST_F(BoardTest, RemovingTheOnlyRowAddsOneAtOnce)
{
    PlaceRow(0, 8);
    game->Solve(0);
    Advance(1001);
    EXPECT_EQ(game->FRowCount, 1);
    EXPECT_EQ(RowKind[0], RowActive);
    EXPECT_NE(RowTarget[0], 8);
    EXPECT_FALSE(game->AddTimer.Enabled()) << "a held add timer stays held";
}

// The search by target starts at place 0 and stops at the first match. Row 1 is the one solved,
// but row 0 is marked and leaves, and row 1 moves down with its cells set and its kind still
// active.
TEST_F(BoardTest, DuplicateTargetsRemoveTheLowerRow)
{
    PlaceRow(0, 16);
    PlaceRow(1, 16);
    PlaceRow(2, 1);
    game->Solve(1);
    Advance(1);
    EXPECT_EQ(RowKind[0], RowSolved);
    EXPECT_EQ(RowKind[1], RowActive);
    Advance(1000);
    EXPECT_EQ(RowTarget[0], 16);
    EXPECT_EQ(BitsToNumber(RowBits[0]), 16) << "the upper row keeps its cells";
    EXPECT_EQ(RowKind[0], RowActive);
}

TEST_F(BoardTest, RowSolvedTwiceBeforeItsFirstStageLeavesOnce)
{
    PlaceRow(0, 1);
    PlaceRow(1, 2);
    game->Click(0, 0); // solve
    game->Click(0, 0); // unsolve
    // Clearing the cell does not cancel the first removal, and completing the row again starts a
    // second one. Each scores 100 at 1 ms. At 1001 one takes the row out, and the other finds no
    // target 1 and only lowers the pending count, so target 2 stays.
    game->Click(0, 0); // solve again: two removals carry target 1
    Advance(1);
    EXPECT_EQ(game->FScore, 200) << "both removals find the row still there";
    EXPECT_EQ(game->FPendingRemovals, 2);
    Advance(1000);
    EXPECT_EQ(game->FPendingRemovals, 0);
    EXPECT_EQ(game->FRowCount, 1);
    EXPECT_EQ(game->RemovalsUnderWay(), 0);
}

TEST_F(BoardTest, ClickDuringTheSpawnsWaitIsHandled)
{
    PlaceRow(0, 1);
    PlaceRow(1, 2);
    game->Solve(0);
    Advance(1);
    // The click lands at 201, while row 1 is still at place 1, since row 0 leaves only at 1001.
    // Its own removal is pending from 202 to 1202, so the spawn requested at 1 waits until 1202.
    world.Clock.At(Now() + 200, [&] { game->Solve(1); });
    game->SpawnRow(); // due while the removal is pending; the scripted click comes during the wait
    Advance(1300);
    EXPECT_FALSE(game->SpawnDue()) << "the click's removal became pending during the wait, so it was waited for too";
    EXPECT_EQ(game->FScore, 200);
    EXPECT_EQ(game->FPendingRemovals, 0);
    // The second removal emptied the board: a nested spawn added a row, then the waiting one another.
    EXPECT_EQ(game->FRowCount, 2);
    EXPECT_EQ(RowKind[0], RowActive);
    EXPECT_EQ(RowKind[1], RowActive);
    EXPECT_NE(RowTarget[0], RowTarget[1]);
}

TEST_F(BoardTest, FullBoardWithASecondStageWaitsThenAddsAtTheTop)
{
    for (int32_t r = 0; r < 6; ++r)
        PlaceRow(r, 1 << r);
    game->Solve(2);
    // The removal counts as pending only after its first stage. Without this step the tick would
    // find a full board with nothing pending and end the game.
    Advance(1);
    game->AddTimerTimer(&game->AddTimer);
    Advance(1100);
    EXPECT_FALSE(GameOver);
    EXPECT_EQ(game->EndDialogs, 0);
    EXPECT_EQ(game->FRowCount, 6);
    EXPECT_EQ(RowKind[5], RowActive);
    // Target 4 has left place 2, so target 8 moves down from place 3 and the new row takes the
    // freed place 5.
    EXPECT_EQ(RowTarget[2], 8);
}

TEST_F(GameTest, GameOverThenPlayAgain)
{
    game->AddScore(450);
    game->AddScore(-100);
    for (int32_t r = 0; r < 6; ++r)
        PlaceRow(r, 3 << r);
    game->EndAnswers = {1};
    bool recordedFirst = false;
    game->DuringEndDialog = [&] {
        recordedFirst = game->Results.size() == 1;
        EXPECT_TRUE(GameOver);
    };
    // An interval unlike the level's pace shows that the 5000 seen later was set by the new game.
    game->AddTimer.SetInterval(3000);
    game->AddTimerTimer(&game->AddTimer);
    EXPECT_EQ(game->EndDialogs, 0) << "nothing modal inside the tick";
    // The tick only queues the end of the game. The dialog opens when messages are processed, and
    // the answer 1 starts a new game from there.
    world.Clock.ProcessMessages();
    EXPECT_TRUE(recordedFirst) << "the table is updated before the end dialog";
    EXPECT_EQ(game->Results, std::vector<int32_t>{350});
    EXPECT_EQ(game->ResultCaption, "350");
    EXPECT_FALSE(GameOver);
    EXPECT_FALSE(game->Closed);
    // Playing again adds the first row without the one-second delay of a fresh start, and the next
    // row follows 5000 ms later.
    EXPECT_EQ(game->FRowCount, 1) << "the new game's first row at once";
    EXPECT_EQ(game->LevelCaption, "Уровень: 0");
    EXPECT_EQ(game->ScoreCaption, "Счёт: 0");
    EXPECT_EQ(game->FBestScore, 450);
    EXPECT_TRUE(game->AddTimer.Enabled());
    EXPECT_EQ(game->AddTimer.Interval(), 5000);
    Advance(4999);
    EXPECT_EQ(game->FRowCount, 1);
    Advance(1);
    EXPECT_EQ(game->FRowCount, 2);
}

TEST_F(BoardTest, GameOverThenFinish)
{
    for (int32_t r = 0; r < 6; ++r)
        PlaceRow(r, 3 << r);
    // Nothing is pending until the first stage at 1 ms, so this removal does not save the full
    // board. When its timer fires, the game is over and it finishes without marking or scoring the
    // row.
    game->Solve(0); // solved in the instant before the end: its first stage meets the end
    game->AddTimerTimer(&game->AddTimer);
    world.Clock.ProcessMessages();
    EXPECT_TRUE(game->Closed);
    EXPECT_TRUE(GameOver);
    Advance(20000);
    EXPECT_EQ(game->FScore, 0);
    EXPECT_EQ(RowKind[0], RowActive);
    EXPECT_EQ(game->FRowCount, 6);
    EXPECT_EQ(game->EndDialogs, 1);
    EXPECT_EQ(game->RemovalsUnderWay(), 0);
}

TEST_F(BoardTest, GameOverGuards)
{
    PlaceRow(0, 1);
    PlaceRow(1, 2);
    GameOver = true;
    game->AddTimerTimer(&game->AddTimer);
    EXPECT_EQ(game->FRowCount, 2);
    game->RemoveRow(0);
    EXPECT_EQ(RowTarget[0], 1);
    EXPECT_EQ(game->FRowCount, 2);
    // StartRemoval takes a target, here that of row 0. The removal still starts after the end, but
    // its first stage closes it without scoring or becoming pending.
    game->StartRemoval(1);
    Advance(1);
    EXPECT_EQ(game->FScore, 0);
    EXPECT_EQ(game->FPendingRemovals, 0);
    EXPECT_EQ(game->RemovalsUnderWay(), 0);
}

TEST_F(BoardTest, OverflowAbandonsTheEventAndIsReported)
{
    PlaceRow(0, 1);
    PlaceRow(1, 2);
    // Only 10 points fit below INT_MAX, so adding the row's 100 overflows and the first stage is
    // abandoned with an error.
    game->FScore = INT_MAX - 10;
    game->Solve(0);
    Advance(1);
    ASSERT_EQ(world.Errors.size(), 1u);
    EXPECT_EQ(world.Errors[0], "Целочисленное переполнение");
    // The pending count must be back at 0 after the error, since a count left raised would keep
    // every later spawn waiting.
    EXPECT_EQ(game->FPendingRemovals, 0);
    EXPECT_EQ(game->RemovalsUnderWay(), 0);
    Advance(10000);
    EXPECT_GE(game->FRowCount, 2) << "the game goes on";
}

} // namespace
