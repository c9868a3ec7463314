// The game on the test's own time: the pace of rows, solving and scoring, the two stages of a removal, levels
// and the end of a game.
#include "tests/engine/engine_fixture.h"

namespace {

class GameTest : public EngineTest {};

// Each arrival is checked one millisecond early and then on time. The second row is due at 1000 +
// 5000 = 6000, counted from the first row's arrival.
TEST_F(GameTest, FirstRowAfterOneSecondThenByTheLevelsPace)
{
    EXPECT_EQ(game.NextDue(), 1000);
    At(999);
    EXPECT_EQ(game.RowCount(), 0);
    At(1000);
    EXPECT_EQ(game.RowCount(), 1);
    EXPECT_EQ(told.Of("Arrived"), std::vector<std::string>{"Arrived 0"});
    EXPECT_EQ(game.Pace(), 5000);
    EXPECT_EQ(game.NextRowDue(), 6000);
    At(5999);
    EXPECT_EQ(game.RowCount(), 1);
    At(6000);
    EXPECT_EQ(game.RowCount(), 2);
}

// A row that falls due while a solved row is leaving waits, the add timer held, and comes at the first 100 ms
// step of its wait after the row has gone; the pace counts from there.
TEST_F(GameTest, ARowDueWhileARowLeavesComesAtTheFirstStepAfterIt)
{
    // Both times are relative to the tick at which the next row falls due: how long before it row
    // 0 is solved, and how long after it the new row arrives.
    struct Case {
        TMs solvedBeforeTick, rowAfterTick;
    };
    // A solved row is gone 1 + 1000 ms after the solve. Solved 900 ms before the tick, it goes at
    // tick + 101, just after the look at tick + 100, so the new row comes at tick + 200. Solved
    // 500 ms before, it goes at tick + 501 and the new row comes at tick + 600.
    const Case cases[] = {
        {1002, 0},   // gone a millisecond before the tick: nothing to wait for
        {1001, 100}, // leaving at the tick itself, whose countdown was started first
        {901, 100},  // gone at the first step, before it looks
        {900, 200},  // gone a millisecond after the first step
        {500, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.solvedBeforeTick);
        // Each case starts a new game at the time the last one reached, so the tick is counted
        // from `now` and not from 0.
        Start();
        const TMs tick = now + 5000;
        // This second row keeps the board from emptying when row 0 leaves; a refill would restart
        // the countdown and move the tick. Its target has two one-bits, while level 0 draws
        // targets with one, so it cannot equal row 0's.
        Place(1, 3);
        At(tick - c.solvedBeforeTick);
        Solve(0);
        told.Clear();
        At(tick);
        EXPECT_EQ(game.SpawnDue(), c.rowAfterTick > 0);
        if (c.rowAfterTick > 0) {
            EXPECT_EQ(game.NextRowDue(), std::nullopt) << "the add timer is held";
            EXPECT_EQ(game.NextDue(), tick + 100);
            At(tick + c.rowAfterTick - 1);
            EXPECT_TRUE(told.Of("Arrived").empty());
        }
        At(tick + c.rowAfterTick);
        // The new row lands at place 1 because the row of 3 has moved down to place 0.
        EXPECT_EQ(told.Of("Arrived"), std::vector<std::string>{"Arrived 1"});
        EXPECT_FALSE(game.SpawnDue());
        EXPECT_EQ(game.RowsLeaving(), 0);
        EXPECT_EQ(game.RowCount(), 2);
        EXPECT_EQ(Board().RowTarget[0], 3);
        EXPECT_EQ(game.NextRowDue(), tick + c.rowAfterTick + 5000);
    }
}

// The row solved at 1000 leaves at 2001 and empties the board, so a new one comes at once. The
// next is then due at 7001 instead of 6000, with the pace itself unchanged.
TEST_F(GameTest, RefillOfAnEmptyBoardRestartsTheCountdownOnly)
{
    At(1000);
    const int32_t target = Board().RowTarget[0];
    SolveAndLeave(0);
    EXPECT_EQ(game.RowCount(), 1);
    EXPECT_NE(Board().RowTarget[0], target) << "a number handed out is not drawn again";
    EXPECT_EQ(game.Pace(), 5000);
    EXPECT_EQ(game.NextRowDue(), 2001 + 5000);
}

TEST_F(GameTest, LevelReachedDuringTheWaitSetsTheNextInterval)
{
    Start(Record(18));
    // Five of these six rows leave together at 1001, one short of a new level, and the row of 32
    // stays.
    FillBoard();
    for (int32_t row = 0; row < 5; ++row)
        Solve(row);
    Wait(1001);
    ASSERT_EQ(game.SolvedInLevel(), 5);
    ASSERT_EQ(game.RowCount(), 1);
    // The row of 32 below it stays on the board, so removing this one causes no refill that would
    // disturb the countdown.
    Place(1, 64);
    At(4500);
    Solve(1); // leaves at 5501, while the row due at 5000 waits
    At(5600);
    EXPECT_EQ(game.Level(), 19);
    EXPECT_EQ(game.Pace(), 4000);
    // The sixth removal, at 5501, raises the level to 19 while the row is still waiting. The row
    // enters at 5600, and the interval begun there already uses the new pace.
    EXPECT_EQ(game.NextRowDue(), 5600 + 4000);
    EXPECT_EQ(game.RowCount(), 2);
}

// Follows one removal through both stages. At 1 ms the row is marked and scored but keeps its
// place; at 1001 ms it goes and the row above takes its place.
TEST_F(BoardTest, SolvedRowScoresAfterOneMillisecondAndLeavesASecondLater)
{
    Place(0, 37);
    Place(1, 64);
    Solve(0);
    EXPECT_EQ(Board().RowKind[0], RowActive) << "marked only at its first stage";
    EXPECT_EQ(game.Score(), 0);
    ASSERT_EQ(game.Leaving().size(), 1u);
    EXPECT_EQ(game.Leaving()[0].Stage, 1);
    EXPECT_EQ(game.Leaving()[0].Due, 1);
    struct Moment {
        TMs at;
        uint8_t kind;
        int32_t target;
        int32_t leaving;
        std::vector<std::string> events;
    };
    // The event lists are exact, order included. Nothing is told between the stages, and after the
    // second the next thing due is the row at 5000.
    const Moment moments[] = {
        {1, RowSolved, 37, 1, {"Score 100", "Board", "Solved 0 100", "NextDue 1001"}},
        {1000, RowSolved, 37, 1, {}},
        {1001, RowActive, 64, 0, {"Board", "NextDue 5000"}},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        told.Clear();
        At(m.at);
        EXPECT_EQ(Board().RowKind[0], m.kind);
        EXPECT_EQ(Board().RowTarget[0], m.target);
        EXPECT_EQ(game.Score(), 100 * (m.at >= 1));
        EXPECT_EQ(game.RowsLeaving(), m.leaving);
        EXPECT_EQ(told.Events, m.events);
        if (m.leaving > 0) {
            ASSERT_EQ(game.Leaving().size(), 1u);
            EXPECT_EQ(game.Leaving()[0].Stage, 2);
            EXPECT_EQ(game.Leaving()[0].Due, 1001);
        }
        // DrawnKinds is copied inside BoardChanged, so it shows what a view would have drawn at
        // that moment and not the state after the whole step.
        if (m.at == 1) {
            ASSERT_EQ(told.DrawnKinds.size(), 1u);
            EXPECT_EQ(told.DrawnKinds[0][0], RowSolved) << "the board is drawn once the row is marked";
            EXPECT_EQ(told.DrawnKinds[0][1], RowActive);
        }
    }
    EXPECT_EQ(Board().RowKind[1], RowEmpty);
    EXPECT_EQ(game.RowCount(), 1);
    EXPECT_EQ(game.SolvedInLevel(), 1);
    EXPECT_TRUE(game.Leaving().empty());
}

// A row is worth 100 points plus 10 for each level: 130 at level 3, 360 at level 26.
TEST_F(BoardTest, RowPointsFollowTheLevel)
{
    for (const auto& [level, points] : {std::pair{0, 100}, {1, 110}, {3, 130}, {25, 350}, {26, 360}}) {
        SCOPED_TRACE(level);
        Start(Record(level));
        Place(0, 6);
        Place(1, 9);
        told.Clear();
        Solve(0);
        Wait(1);
        EXPECT_EQ(game.Score(), points);
        EXPECT_EQ(told.Of("Solved"), std::vector<std::string>{"Solved 0 " + std::to_string(points)});
    }
}

TEST_F(BoardTest, PenaltyOnlyForSettingABitTheTargetLacks)
{
    Place(0, 4);
    struct Step {
        int32_t cell;
        int32_t scoreAfter;
        bool wrong;
    };
    // Target 4 is bit 2 alone. Setting cell 0 costs 50 each time it is set, and clearing it
    // neither costs nor refunds. Setting cell 2 while cell 0 is on gives 5, so the row is not
    // solved; clearing cell 2 again is free too. The row passes through 1, 0, 1, 5, 1, 0 and is at
    // no point 4, so no removal starts.
    const Step steps[] = {{0, -50, true},   {0, -50, false},  {0, -100, true},
                          {2, -100, false}, {2, -100, false}, {0, -100, false}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.cell);
        told.Clear();
        Toggle(0, s.cell);
        EXPECT_EQ(game.Score(), s.scoreAfter);
        // The toggle is told before its cost, and the new total before the penalty.
        std::vector<std::string> expected{"Board", "Toggled 0 " + std::to_string(s.cell)};
        if (s.wrong) {
            expected.push_back("Score " + std::to_string(s.scoreAfter));
            expected.push_back("Wrong 0 " + std::to_string(s.cell) + " 50");
        }
        EXPECT_EQ(told.Events, expected);
    }
    // The best score starts at 0 and a negative score does not pull it down.
    EXPECT_EQ(game.BestScore(), 0);
}

TEST_F(BoardTest, CompletingClickNeverCosts)
{
    Place(0, 4);
    Toggle(0, 2);
    Wait(1);
    EXPECT_EQ(game.Score(), 100);
    EXPECT_TRUE(told.Of("Wrong").empty());
}

TEST_F(BoardTest, TheBestScoreIsTheHighestOfTheRun)
{
    Place(0, 1);
    Place(1, 2);
    Solve(0);
    Wait(1);
    // SetWrongOne skips cells that are already set, so these are three different cells of row 1:
    // 100 - 3 * 50 = -50.
    for (int wrong = 0; wrong < 3; ++wrong)
        SetWrongOne(1);
    EXPECT_EQ(game.Score(), -50);
    EXPECT_EQ(told.Of("Score").back(), "Score -50");
    EXPECT_EQ(game.BestScore(), 100);
}

// A removal remembers its row by target because places shift while it waits. The row of 2 is
// solved at place 1 and leaves from place 0 at 1501; going by the old place would take away the
// row of 4 instead.
TEST_F(BoardTest, OverlappingRemovalsFindTheirRowsByTarget)
{
    Place(0, 1);
    Place(1, 2);
    Place(2, 4);
    Solve(0);
    At(500);
    Solve(1);
    At(1001); // row 0 leaves; row 1 (target 2) moves down to place 0
    EXPECT_EQ(Board().RowTarget[0], 2);
    EXPECT_EQ(Board().RowKind[0], RowSolved);
    At(1501);
    EXPECT_EQ(Board().RowTarget[0], 4);
    EXPECT_EQ(game.RowCount(), 1);
    EXPECT_EQ(game.Score(), 200);
    EXPECT_EQ(game.RowsLeaving(), 0);
}

TEST_F(BoardTest, SixthRemovalRaisesTheLevelAfterItsSecondStageBeforeTheRefill)
{
    FillBoard();
    for (int32_t row = 0; row < 5; ++row)
        Solve(row);
    At(1001);
    ASSERT_EQ(game.SolvedInLevel(), 5);
    ASSERT_EQ(game.RowCount(), 1);
    // The last row is solved at 1001, so it scores at 1002 and leaves at 2002.
    Solve(0);
    At(1002);
    EXPECT_EQ(game.Score(), 600) << "the sixth row scores at the old level";
    EXPECT_EQ(game.Level(), 0);
    told.Clear();
    At(2002);
    EXPECT_EQ(game.Level(), 1);
    EXPECT_EQ(game.SolvedInLevel(), 0);
    // The level is told before the refill because the new target depends on it. The refill
    // restarts the countdown at the pace in use, 2002 + 5000, so level 1's own pace of 10000 does
    // not apply yet.
    EXPECT_EQ(told.Events, (std::vector<std::string>{"Level 1", "Rose 1", "Board", "Arrived 0", "NextDue 7002"}));
    EXPECT_EQ(OneBits(Board().RowTarget[0]), 2) << "the refill is drawn at the new level";
}

TEST_F(BoardTest, EverySixthRemovalRaisesTheLevel)
{
    struct After {
        int removals;
        int32_t level, solvedInLevel;
    };
    const After table[] = {{1, 0, 1}, {5, 0, 5}, {6, 1, 0}, {7, 1, 1}, {11, 1, 5}, {12, 2, 0}, {18, 3, 0}};
    // Counts on through the whole table, so each entry gives the total of removals since the start
    // and not the number to add.
    int removals = 0;
    for (const After& a : table) {
        SCOPED_TRACE(a.removals);
        // Each removal empties the board and the refill puts a new row at place 0. The refill also
        // restarts the 5000 ms countdown every 1001 ms, so no row comes by the timer in between.
        for (; removals < a.removals; ++removals)
            SolveAndLeave(0);
        EXPECT_EQ(game.Level(), a.level);
        EXPECT_EQ(game.SolvedInLevel(), a.solvedInLevel);
    }
    EXPECT_EQ(told.Of("Rose"), (std::vector<std::string>{"Rose 1", "Rose 2", "Rose 3"}));
    EXPECT_EQ(told.Of("Level").back(), "Level 3");
}

// Six removals at the top level still reset the count and tell the level again, but it does not
// rise, so no Rose is told.
TEST_F(GameTest, LevelStaysAtTheTop)
{
    Start(Record(MaxLevel));
    FillBoard();
    // Drops what the start itself told, so the one Level line expected below comes from the sixth
    // removal.
    told.Clear();
    for (int32_t row = 0; row < BoardRows; ++row)
        Solve(row);
    Wait(1001);
    EXPECT_EQ(game.Level(), MaxLevel);
    EXPECT_EQ(game.SolvedInLevel(), 0);
    EXPECT_EQ(told.Of("Level"), std::vector<std::string>{"Level 26"});
    EXPECT_TRUE(told.Of("Rose").empty());
}

TEST_F(GameTest, NewGameClearsTheBoardAndTheCountersButNotTheBestOrThePace)
{
    At(1000);
    // Seven removals give 6 * 100 + 110 = 710 points, the last one scored at level 1.
    for (int removals = 0; removals < 7; ++removals)
        SolveAndLeave(0);
    ASSERT_EQ(game.Level(), 1);
    ASSERT_EQ(game.SolvedInLevel(), 1);
    const int32_t best = game.Score();
    // Brings the score below the best, so that a best score kept by NewGame can be told from the
    // current one.
    SetWrongOne(0);
    ASSERT_LT(game.Score(), best);
    ASSERT_EQ(game.BestScore(), best);
    ASSERT_EQ(game.RowsLeaving(), 0);
    const int32_t target = Board().RowTarget[0];
    const int32_t pace = game.Pace();
    // NewGame leaves the running countdown alone, unlike StartGame, which brings a row at once and
    // counts anew. This is also why no NextDue is among the events told.
    const std::optional<TMs> due = game.NextRowDue();
    told.Clear();
    game.NewGame(now);
    for (int32_t r = 0; r < BoardRows; ++r) {
        EXPECT_EQ(Board().RowKind[r], RowEmpty) << r;
        EXPECT_EQ(BitsToNumber(Board().RowBits[r]), 0) << r;
    }
    EXPECT_EQ(Board().RowTarget[0], target) << "targets are left alone";
    EXPECT_EQ(CountUsed(Board().UsedNumbers), 0);
    const std::pair<const char*, int32_t> counters[] = {{"RowCount", game.RowCount()},
                                                         {"Level", game.Level()},
                                                         {"SolvedInLevel", game.SolvedInLevel()},
                                                         {"Score", game.Score()}};
    for (const auto& [name, value] : counters)
        EXPECT_EQ(value, 0) << name;
    EXPECT_EQ(game.BestScore(), best);
    EXPECT_FALSE(game.GameOver());
    EXPECT_EQ(told.Events, (std::vector<std::string>{"Level 0", "Score 0", "Play", "Board"}));
    EXPECT_EQ(game.Pace(), pace);
    EXPECT_EQ(game.NextRowDue(), due);
}

// A removal looks for its target from the bottom up. Solving the upper of two rows of 16 therefore
// marks and removes the lower one, and the upper moves down with its cells complete but still
// active.
TEST_F(BoardTest, DuplicateTargetsRemoveTheLowerRow)
{
    Place(0, 16);
    Place(1, 16);
    Place(2, 1);
    Solve(1);
    At(1);
    EXPECT_EQ(Board().RowKind[0], RowSolved);
    EXPECT_EQ(Board().RowKind[1], RowActive);
    At(1001);
    EXPECT_EQ(Board().RowTarget[0], 16);
    EXPECT_EQ(BitsToNumber(Board().RowBits[0]), 16) << "the upper row keeps its cells";
    EXPECT_EQ(Board().RowKind[0], RowActive);
}

// Every toggle that completes a row starts a removal of its own, and unsolving the row does not
// cancel one. Both score at 1 ms; at 1001 the first takes the row away and the second finds no row
// with target 1, so the row of 2 stays.
TEST_F(BoardTest, RowSolvedTwiceBeforeItsFirstStageLeavesOnce)
{
    Place(0, 1);
    Place(1, 2);
    Toggle(0, 0); // solve
    Toggle(0, 0); // unsolve
    Toggle(0, 0); // solve again: two removals carry target 1
    At(1);
    EXPECT_EQ(game.Score(), 200) << "both removals find the row still there";
    EXPECT_EQ(told.Of("Solved"), (std::vector<std::string>{"Solved 0 100", "Solved 0 100"}));
    EXPECT_EQ(game.RowsLeaving(), 2);
    At(1001);
    EXPECT_EQ(game.RowsLeaving(), 0);
    EXPECT_EQ(game.RowCount(), 1);
    EXPECT_TRUE(game.Leaving().empty());
}

TEST_F(BoardTest, ClicksAndRemovalsGoOnWhileARowIsDue)
{
    Place(0, 1);
    Place(1, 2);
    At(4800);
    Solve(0); // leaves at 5801: the row due at 5000 waits
    // The waiting row looks for its chance at 5100, 5200 and so on. The first row is gone at 5801,
    // but by then the row solved here is leaving too, until 6201, so the step at 5900 still finds
    // a removal under way.
    At(5200);
    ASSERT_TRUE(game.SpawnDue());
    Solve(1);
    At(5201);
    EXPECT_EQ(game.Score(), 200);
    EXPECT_EQ(game.RowsLeaving(), 2);
    // The second removal empties the board at 6201: a row comes at once, then the waiting one at the next step.
    At(6201);
    EXPECT_EQ(game.RowCount(), 1);
    EXPECT_TRUE(game.SpawnDue()) << "the click's removal came during the wait, so it was waited for too";
    At(6300);
    EXPECT_FALSE(game.SpawnDue());
    EXPECT_EQ(game.RowsLeaving(), 0);
    EXPECT_EQ(game.RowCount(), 2);
    EXPECT_EQ(Board().RowKind[0], RowActive);
    EXPECT_EQ(Board().RowKind[1], RowActive);
    EXPECT_NE(Board().RowTarget[0], Board().RowTarget[1]);
    // The countdown runs from the arrival of the row that waited, not from the refill at 6201.
    EXPECT_EQ(game.NextRowDue(), 6300 + 5000);
}

// A full board does not end the game while a marked row is leaving: the row due at 5000 waits, and
// the look at 5600 finds a free place. The rows above the removed one have moved down, so the row
// of 8 is now at place 2 and the new one enters at place 5.
TEST_F(BoardTest, FullBoardWithASecondStageWaitsThenAddsAtTheTop)
{
    FillBoard();
    At(4500);
    Solve(2); // leaves at 5501, while the row due at 5000 waits
    At(5599);
    EXPECT_EQ(game.RowCount(), 5);
    At(5600);
    EXPECT_FALSE(game.GameOver());
    EXPECT_EQ(told.Count("GameOver"), 0);
    EXPECT_EQ(game.RowCount(), 6);
    EXPECT_EQ(Board().RowKind[5], RowActive);
    EXPECT_EQ(Board().RowTarget[2], 8);
}

TEST_F(GameTest, AFullBoardEndsTheGameToldOnceAfterTheStepThenPlayAgain)
{
    At(1000);
    for (int32_t row = 0; row < 5; ++row)
        Place(row, 1 << row);
    for (int32_t row = 0; row < 4; ++row)
        Solve(row);
    Wait(1001);
    SetWrongOne(0);
    ASSERT_EQ(game.Score(), 350);
    ASSERT_EQ(game.RowCount(), 1);
    // Rows 1 to 4 get the targets 6, 12, 24 and 48 above the row of 16 left at place 0, which
    // makes five rows, one short of full.
    for (int32_t row = 1; row < 5; ++row)
        Place(row, 3 << row);
    told.Clear();
    // One Advance runs both ticks. The due time is told after the whole step, so the 11000 in
    // between is not heard, only that nothing is due any more.
    At(6000 + 5000); // the tick at 6000 fills the board, the one at 11000 finds it full
    EXPECT_TRUE(game.GameOver());
    EXPECT_EQ(told.Events, (std::vector<std::string>{"Board", "Arrived 5", "GameOver", "NextDue none"}));
    ASSERT_EQ(told.Ended.size(), 1u);
    const TGameSummary& summary = told.Ended[0];
    EXPECT_TRUE(summary.Finished);
    EXPECT_EQ(summary.Score, 350);
    EXPECT_EQ(summary.LevelReached, 0);
    EXPECT_EQ(summary.WrongBits, 1);
    EXPECT_EQ(summary.Rows.size(), 4u);
    EXPECT_EQ(summary.PlayedMs, 11000);
    EXPECT_EQ(summary.Options, Record());

    // Over, it stays as it is until the player answers.
    const auto targets = Board().RowTarget;
    told.Clear();
    Wait(20000);
    Toggle(0, 0);
    game.HoldPause(TPauseHolder::Key, now);
    EXPECT_TRUE(told.Events.empty());
    EXPECT_FALSE(game.Paused());
    EXPECT_EQ(Board().RowTarget, targets);
    EXPECT_EQ(game.NextDue(), std::nullopt);
    EXPECT_EQ(game.Summary(now).PlayedMs, 11000);

    game.PlayAgain(now);
    EXPECT_FALSE(game.GameOver());
    EXPECT_EQ(game.RowCount(), 1) << "the new game's first row at once";
    EXPECT_EQ(game.Level(), 0);
    EXPECT_EQ(game.Score(), 0);
    // The best is the 400 reached before the wrong bit cost 50, and it outlives the game.
    EXPECT_EQ(game.BestScore(), 400);
    EXPECT_EQ(game.Pace(), 5000);
    EXPECT_EQ(game.NextRowDue(), now + 5000);
    EXPECT_EQ(told.Count("GameOver"), 0);
    EXPECT_TRUE(told.Left.empty()) << "the ended game was told as ended";
    const TMs start = now;
    At(start + 4999);
    EXPECT_EQ(game.RowCount(), 1);
    At(start + 5000);
    EXPECT_EQ(game.RowCount(), 2);
}

TEST_F(BoardTest, PlayAgainDuringAGameDoesNothing)
{
    // A restart would leave a single row, so the two rows counted below show that none took place.
    Place(1, 3);
    told.Clear();
    game.PlayAgain(now);
    EXPECT_EQ(game.RowCount(), 2);
    EXPECT_TRUE(told.Events.empty());
}

// A removal still before its first stage does not hold back the row that is due, unlike one in its
// second stage. The end of the game drops it: the row stays active with its cells complete and
// appears neither in the score nor in the summary.
TEST_F(BoardTest, ARowSolvedTheInstantBeforeTheEndScoresNothing)
{
    FillBoard();
    At(4999);
    Solve(0); // its first stage is due with the tick that finds the board full, and comes after it
    At(5000);
    ASSERT_TRUE(game.GameOver());
    // Far past the time when both stages would have run, to show that the removal does not come
    // back later.
    At(25000);
    EXPECT_EQ(game.Score(), 0);
    EXPECT_EQ(Board().RowKind[0], RowActive);
    EXPECT_EQ(game.RowCount(), 6);
    EXPECT_TRUE(game.Leaving().empty());
    ASSERT_EQ(told.Ended.size(), 1u);
    EXPECT_EQ(told.Ended[0].Score, 0);
    EXPECT_TRUE(told.Ended[0].Rows.empty());
}

} // namespace
