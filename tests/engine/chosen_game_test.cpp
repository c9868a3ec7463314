// Games the player chooses: practice, a start level, starting another game at any moment, and the holders
// of the pause.
#include "tests/engine/engine_fixture.h"

#include "engine/level_table.h"

namespace {

// Adds nothing to EngineTest, whose helpers start games, place and solve rows and move the time;
// the type gives these tests a suite name of their own.
class ChosenGameTest : public EngineTest {};

TEST_F(ChosenGameTest, APracticeBoardThatIsFullWaitsForManyPacesAndNeverEnds)
{
    Start(Practice());
    FillBoard();
    const auto targets = Board().RowTarget;
    // Twenty paces of 5000 ms pass with the board full. In a record game the first of those ticks
    // would have ended the game.
    Wait(20 * 5000);
    EXPECT_FALSE(game.GameOver());
    EXPECT_EQ(told.Count("GameOver"), 0);
    EXPECT_EQ(game.RowCount(), BoardRows);
    EXPECT_EQ(Board().RowTarget, targets) << "nothing was added or replaced";
    EXPECT_EQ(game.Pace(), 5000) << "the add timer keeps its pace";
    ASSERT_TRUE(game.NextRowDue());

    // One place is freed after the twenty ticks. A queue of missed rows would fill it at once;
    // instead it stays free until the next tick.
    SolveAndLeave(0);
    EXPECT_EQ(game.RowCount(), BoardRows - 1) << "no row queued up while the board was full";
    At(*game.NextRowDue());
    EXPECT_EQ(game.RowCount(), BoardRows) << "the next tick fills the free place";
}

TEST_F(ChosenGameTest, PracticeScoresAsUsualButNeverTouchesTheRunsBest)
{
    Start();
    Place(1, 3);
    Solve(0);
    Wait(1);
    // A record game sets the best to 100 first, so the practice game's 200 points would beat it if
    // they counted.
    ASSERT_EQ(game.BestScore(), 100);
    Start(Practice());
    Place(1, 3);
    Solve(0);
    Solve(1);
    Wait(1);
    EXPECT_EQ(game.Score(), 200);
    EXPECT_EQ(game.BestScore(), 100);
}

TEST_F(ChosenGameTest, EachStartLevelBeginsWithItsPaceAndItsOnes)
{
    // Both kinds go through the whole table, as a practice game takes the same pace and the same
    // range of ones as a record game.
    for (const TLevelRule& rule : LevelRules) {
        for (const TGameKind kind : {TGameKind::Record, TGameKind::Practice}) {
            SCOPED_TRACE(rule.Level);
            told.Clear();
            Start({kind, rule.Level});
            EXPECT_EQ(game.Options(), (TGameOptions{kind, rule.Level}));
            EXPECT_EQ(game.Level(), rule.Level);
            EXPECT_EQ(told.Of("Level"), std::vector<std::string>{"Level " + std::to_string(rule.Level)});
            EXPECT_EQ(game.RowCount(), 1) << "the first row at once";
            EXPECT_EQ(game.Pace(), rule.Pace);
            EXPECT_EQ(game.NextRowDue(), now + rule.Pace);
            // This moves now to the tick itself, so the same expression two lines below names a
            // moment one pace later than the one checked above.
            At(now + rule.Pace);
            EXPECT_EQ(game.RowCount(), 2);
            EXPECT_EQ(game.NextRowDue(), now + rule.Pace) << "the pace goes on after each tick";
            // Checks the opening row and the one the tick added, since both must draw their ones
            // from the start level's range.
            for (int32_t row = 0; row < 2; ++row) {
                EXPECT_GE(OneBits(Board().RowTarget[row]), rule.Fewest);
                EXPECT_LE(OneBits(Board().RowTarget[row]), rule.Most);
            }
        }
    }
}

TEST_F(ChosenGameTest, AHigherStartCountsSixRowsToTheNextLevel)
{
    Start(Record(5));
    // The level is checked before each row, so it must still be 5 when the sixth is solved. All
    // six rows score 100 + 10 * 5 = 150, 900 in total, which shows that the level rises after the
    // sixth row has scored.
    for (int solved = 0; solved < 6; ++solved) {
        EXPECT_EQ(game.Level(), 5);
        SolveAndLeave(0);
    }
    EXPECT_EQ(game.Level(), 6);
    EXPECT_EQ(game.Score(), 6 * (100 + 10 * 5));
}

TEST_F(ChosenGameTest, AnEndedGameTellsItsOptionsAndPlayAgainRepeatsThem)
{
    struct Case {
        TGameOptions options;
        bool entersTable;
    };
    // Of these three record games just the one from level 0 enters the table; a higher start keeps
    // a game out of it even though its kind is Record.
    for (const Case& c : {Case{Record(0), true}, Case{Record(1), false}, Case{Record(26), false}}) {
        SCOPED_TRACE(c.options.StartLevel);
        told.Clear();
        Start(c.options);
        FillBoard();
        // The tick that finds no free place is what ends a record game; filling the board alone
        // does not.
        At(*game.NextRowDue());
        ASSERT_EQ(told.Ended.size(), 1u);
        EXPECT_EQ(told.Ended[0].Options, c.options);
        EXPECT_EQ(told.Ended[0].Options.EntersTable(), c.entersTable);
        game.PlayAgain(now);
        EXPECT_EQ(game.Level(), c.options.StartLevel) << "play again repeats the level";
        EXPECT_EQ(game.Options(), c.options) << "and the kind";
    }
}

TEST_F(ChosenGameTest, StartingAnotherGameCancelsThePendingRemovals)
{
    Start();
    Place(0, 5);
    Place(1, 6);
    Solve(0);
    Solve(1);
    Wait(1); // both in their second stage
    ASSERT_EQ(game.RowsLeaving(), 2);
    told.Clear();
    Start();
    // A game given up is told through Left with Finished false. Both rows had scored by their
    // second stage, so it leaves with 200 points although neither row was gone yet.
    ASSERT_EQ(told.Left.size(), 1u);
    EXPECT_EQ(told.Left[0].Score, 200);
    EXPECT_EQ(told.Left[0].Rows.size(), 2u);
    EXPECT_FALSE(told.Left[0].Finished);
    EXPECT_EQ(game.RowsLeaving(), 0);
    EXPECT_TRUE(game.Leaving().empty());
    const int32_t first = Board().RowTarget[0];
    // The wait ends before the new game's next tick, so a changed row count could come only from
    // one of the old removals.
    Wait(3000);
    EXPECT_EQ(game.RowCount(), 1) << "no old removal takes the new game's row";
    EXPECT_EQ(Board().RowTarget[0], first);
    EXPECT_EQ(game.Score(), 0);
    EXPECT_TRUE(told.Ended.empty());
}

// The window's timer may not have told the engine of the tick that filled the board before the player starts
// another game: the start serves that tick first, and the game it ended is told as ended, not lost.
TEST_F(ChosenGameTest, AStartAfterTheBoardFilledTellsThatGameEndedFirst)
{
    Start();
    FillBoard();
    told.Clear();
    // The time is set by hand instead of through At, so the engine has not yet served the tick
    // when Start is called.
    now = *game.NextRowDue();
    Start(Practice());
    EXPECT_EQ(told.Of("GameOver"), std::vector<std::string>{"GameOver"});
    ASSERT_EQ(told.Ended.size(), 1u);
    EXPECT_TRUE(told.Ended[0].Finished);
    EXPECT_EQ(told.Ended[0].Options, Record());
    // The old game is reported once, as ended; it must not be told as given up as well.
    EXPECT_TRUE(told.Left.empty());
    EXPECT_EQ(told.Events.front(), "GameOver") << "before anything of the new game";
    EXPECT_EQ(game.Options(), Practice());
    EXPECT_FALSE(game.GameOver());
}

TEST_F(ChosenGameTest, ARemovalNotYetInItsFirstStageLeavesTheNewGamesRowAlone)
{
    // The old game's solved row has the very target that the new game's first row will have.
    const uint32_t seed = game.Random().RandSeed;
    Start();
    const int32_t next = Board().RowTarget[0];
    Solve(0); // its first stage is 1 ms away
    // Putting the seed back makes the new game draw the same first target as the old one. A
    // removal that knew its row by target alone would then take the wrong row.
    game.Random().RandSeed = seed;
    Start();
    // Without equal targets the rest of the test would prove nothing, so it stops here.
    ASSERT_EQ(Board().RowTarget[0], next);
    Wait(3000);
    EXPECT_EQ(game.RowCount(), 1);
    EXPECT_EQ(Board().RowKind[0], RowActive) << "not solved by the old game's removal";
    EXPECT_EQ(game.Score(), 0);
}

TEST_F(ChosenGameTest, AStartDuringASpawnsWaitLeavesOnlyTheNewGamesFirstRow)
{
    DueRowWaitsForARemoval();
    At(6200);
    // Makes sure that the spawn is due and still waiting at the moment the new game starts.
    ASSERT_TRUE(game.SpawnDue());
    Start(Practice(2));
    EXPECT_FALSE(game.SpawnDue());
    // At 8000 the new game's own tick, due at 6200 + 7000 = 13200, is still far off, so a second
    // row could only be the old spawn.
    At(8000);
    EXPECT_EQ(game.RowCount(), 1) << "the waiting spawn added nothing to the new game";
    EXPECT_EQ(game.Level(), 2);
    EXPECT_EQ(game.NextRowDue(), 6200 + 7000) << "the new game's pace from its first row";
}

TEST_F(ChosenGameTest, AStartFromInsideARemovalsEventCancelsThatRemoval)
{
    Start();
    Place(0, 5);
    Place(1, 6);
    Solve(0);
    told.Clear();
    // The callback starts a game while the engine is still inside the old removal's first stage.
    // When the call returns, that removal must notice that its game is gone and leave the new
    // board and score alone.
    told.AtNextBoardChange = [&] { Start(); }; // the first stage draws the board
    Wait(1);
    EXPECT_EQ(told.Left.size(), 1u);
    EXPECT_EQ(game.RowsLeaving(), 0);
    EXPECT_TRUE(game.Leaving().empty());
    Wait(2000);
    EXPECT_EQ(game.RowCount(), 1) << "the cancelled removal took no row";
    EXPECT_EQ(game.Score(), 0);
}

TEST_F(ChosenGameTest, TheGameIsPausedWhileAnyHolderHoldsIt)
{
    using H = TPauseHolder;
    // Each case begins by releasing every holder in this list. A holder missing from it could stay
    // held from one case into the next.
    const H holders[] = {H::Key, H::Minimised, H::Rules, H::Records, H::NewGameWindow};
    struct Step {
        bool hold;
        H holder;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool paused;
    };
    // The holders act as a set, not a count: the game is paused while at least one is in it,
    // holding twice is undone by one release, and releasing an absent holder changes nothing.
    const Case cases[] = {
        {"one holder", {{true, H::Rules}}, true},
        {"held and let go", {{true, H::Records}, {false, H::Records}}, false},
        {"P outlasts the rules", {{true, H::Rules}, {true, H::Key}, {false, H::Rules}}, true},
        {"the rules outlast P", {{true, H::Key}, {true, H::Rules}, {false, H::Key}}, true},
        {"both windows, closed in turn",
         {{true, H::Rules}, {true, H::Records}, {false, H::Rules}, {false, H::Records}},
         false},
        {"a window over a minimised game",
         {{true, H::Minimised}, {true, H::NewGameWindow}, {false, H::NewGameWindow}},
         true},
        {"a release of a holder that never held", {{true, H::Key}, {false, H::Minimised}}, true},
        {"holding twice needs one release", {{true, H::Rules}, {true, H::Rules}, {false, H::Rules}}, false},
        {"all five, then all five gone",
         {{true, H::Key}, {true, H::Minimised}, {true, H::Rules}, {true, H::Records}, {true, H::NewGameWindow},
          {false, H::NewGameWindow}, {false, H::Records}, {false, H::Rules}, {false, H::Minimised}, {false, H::Key}},
         false},
    };
    At(1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const H holder : holders)
            game.ReleasePause(holder, now);
        told.Clear();
        int changes = 0;
        for (const Step& s : c.steps) {
            const bool before = game.Paused();
            s.hold ? game.HoldPause(s.holder, now) : game.ReleasePause(s.holder, now);
            // Counts real changes of the paused state, not calls. "P outlasts the rules" has three
            // steps but one change, so one Play event is expected; "held and let go" has two.
            changes += game.Paused() != before;
        }
        EXPECT_EQ(game.Paused(), c.paused);
        // While paused there is no due time at all, so a caller has to test for a value before
        // reading it.
        EXPECT_EQ(game.NextRowDue().has_value(), !c.paused) << "the pace stands still while paused";
        EXPECT_EQ(told.Count("Play"), changes) << "told whenever the pause begins or ends";
    }
}

TEST_F(ChosenGameTest, AnEndedGameTakesNoHoldAndTheNextGameStartsUnpaused)
{
    Start();
    FillBoard();
    At(*game.NextRowDue());
    ASSERT_TRUE(game.GameOver());
    // The refused hold must leave no trace either, or the game begun by PlayAgain would start
    // paused.
    game.HoldPause(TPauseHolder::Minimised, now);
    EXPECT_FALSE(game.Paused()) << "an ended game cannot be paused";
    EXPECT_FALSE(game.HoldsPause(TPauseHolder::Minimised));
    game.PlayAgain(now);
    EXPECT_FALSE(game.Paused());
}

TEST_F(ChosenGameTest, AStartEndsThePlayersOwnPauseButNotAWindowsHold)
{
    // Two holders are set, and the start lets go of both. The Rules hold further down is the one
    // that survives a start.
    game.HoldPause(TPauseHolder::Key, now);
    game.HoldPause(TPauseHolder::Minimised, now);
    Start(Practice());
    EXPECT_FALSE(game.Paused());
    EXPECT_FALSE(game.HoldsPlayersPause());
    game.HoldPause(TPauseHolder::Rules, now);
    Start(Record(3));
    EXPECT_TRUE(game.Paused()) << "the rules are still open";
    EXPECT_TRUE(game.HoldsPause(TPauseHolder::Rules));
    // The first row is placed by the start itself and not by the pace, which stands still during
    // the pause.
    EXPECT_EQ(game.RowCount(), 1) << "the first row comes even so";
}

TEST_F(ChosenGameTest, AStartLevelOutsideTheTableIsAFault)
{
    Start();
    Place(0, 8);
    // These are the nearest values outside the range 0 to MaxLevel, one on each side.
    for (const int32_t level : {-1, MaxLevel + 1}) {
        SCOPED_TRACE(level);
        // The level has to be checked before anything is changed. The target 8 placed above marks
        // the running game's board and shows that it survived the throw.
        EXPECT_THROW(Start(Record(level)), ERangeError);
        EXPECT_EQ(Board().RowKind[0], RowActive) << "the board in play is left as it was";
        EXPECT_EQ(Board().RowTarget[0], 8);
        EXPECT_EQ(game.Level(), 0);
    }
}

} // namespace
