// Games the player chooses: practice, a start level, starting another game at any moment, and the holders
// of the pause, under the virtual clock.
#include "tests/engine/engine_fixture.h"

#include "engine/level_table.h"
#include "engine/random.h"

namespace {

class ChosenGameTest : public EngineTest {
protected:
    void FillBoard()
    {
        // The targets are 1, 2, 4, 8, 16 and 32, so no two rows share one and a lookup by target
        // is unambiguous.
        for (int32_t row = 0; row < BoardRows; ++row)
            PlaceRow(row, 1 << row);
    }
    static TGameOptions Practice(int32_t level = 0) { return {TGameKind::Practice, level}; }
    static TGameOptions Record(int32_t level = 0) { return {TGameKind::Record, level}; }
};

TEST_F(ChosenGameTest, APracticeBoardThatIsFullWaitsForManyPacesAndNeverEnds)
{
    game->StartGame(Practice());
    EXPECT_EQ(game->CaptionSuffixShown, " — тренировка");
    FillBoard();
    // A copy from before the wait, to compare with the board after it.
    const auto targets = RowTarget;
    // Twenty paces of level 0, each with a tick that finds the board full.
    Advance(20 * 5000);
    EXPECT_FALSE(GameOver);
    EXPECT_EQ(game->EndDialogs, 0);
    EXPECT_TRUE(game->Results.empty()) << "the table is not touched";
    EXPECT_EQ(game->FRowCount, BoardRows);
    EXPECT_EQ(RowTarget, targets) << "nothing was added or replaced";
    EXPECT_EQ(game->AddTimer.Interval(), 5000) << "the add timer keeps its pace";
    EXPECT_TRUE(game->AddTimer.Enabled());

    game->Solve(0);
    // A solved row takes 1 ms to reach its first stage and another 1000 ms to leave. That is well
    // short of the 5000 ms pace, so no tick refills the place before the count is checked.
    Advance(1001);
    EXPECT_EQ(game->FRowCount, BoardRows - 1) << "no row queued up while the board was full";
    // Moves the clock exactly to the next tick, wherever the earlier waits left it within the
    // pace.
    Advance(world.Clock.DueTime(game->AddTimer) - Now());
    EXPECT_EQ(game->FRowCount, BoardRows) << "the next tick fills the free place";
}

TEST_F(ChosenGameTest, PracticeScoresAsUsualButNeverTouchesTheRunsBest)
{
    // Sets a best score lower than the 100 points the practice solve will bring, so a practice
    // game that touched it would show.
    game->AddScore(40);
    game->StartGame(Practice());
    game->AddTimer.SetEnabled(false);
    PlaceRow(1, 3);
    game->Solve(0);
    // The points come with the removal's first stage, 1 ms after the solve, and not when the row
    // leaves.
    Advance(1);
    EXPECT_EQ(game->FScore, 100);
    EXPECT_EQ(game->FBestScore, 40);
}

TEST_F(ChosenGameTest, EachStartLevelBeginsWithItsPaceAndItsOnes)
{
    struct Case {
        int32_t level, pace, fewest, most;
    };
    // Paces are in milliseconds. Levels 1 to 9 have a fixed number of ones, so fewest equals most;
    // from level 10 on the number varies, and a single drawn target is only checked against its
    // bounds.
    const Case cases[] = {
        {0, 5000, 1, 1},  {1, 10000, 2, 2}, {2, 7000, 2, 2},  {3, 5000, 2, 2},  {4, 10000, 3, 3}, {5, 7000, 3, 3},
        {6, 5000, 3, 3},  {7, 10000, 4, 4}, {8, 7000, 4, 4},  {9, 5000, 4, 4},  {10, 10000, 3, 5}, {11, 7000, 3, 5},
        {12, 5000, 3, 5}, {13, 10000, 4, 6}, {14, 7000, 4, 6}, {15, 5000, 4, 6}, {16, 10000, 5, 7}, {17, 7000, 5, 7},
        {18, 5000, 5, 7}, {19, 4000, 3, 7}, {20, 4000, 3, 7}, {21, 3000, 3, 7}, {22, 3000, 3, 7}, {23, 2000, 3, 7},
        {24, 2000, 3, 7}, {25, 1000, 3, 7}, {26, 1000, 3, 7},
    };
    for (const Case& c : cases) {
        for (const TGameKind kind : {TGameKind::Record, TGameKind::Practice}) {
            SCOPED_TRACE(c.level);
            game->StartGame({kind, c.level});
            EXPECT_EQ(game->FLevel, c.level);
            EXPECT_EQ(game->LevelCaption, "Уровень: " + std::to_string(c.level));
            EXPECT_EQ(game->FRowCount, 1) << "the first row at once";
            EXPECT_GE(OneBits(RowTarget[0]), c.fewest);
            EXPECT_LE(OneBits(RowTarget[0]), c.most);
            EXPECT_EQ(game->AddTimer.Interval(), c.pace);
            // The clock stands still through the loop, so this shows that each start sets the
            // timer anew. Going from level 0 to level 1 moves the tick from 5000 to 10000 ms
            // ahead.
            EXPECT_EQ(world.Clock.DueTime(game->AddTimer), Now() + c.pace);
        }
    }
}

TEST_F(ChosenGameTest, AHigherStartCountsSixRowsToTheNextLevelAndSaysSoInTheCaption)
{
    game->StartGame(Record(5));
    EXPECT_EQ(game->CaptionSuffixShown, " — с уровня 5");
    game->AddTimer.SetEnabled(false);
    for (int solved = 0; solved < 6; ++solved) {
        // The level has to hold through all six solves: it is checked before each of them, and the
        // rise shows only after the last.
        EXPECT_EQ(game->FLevel, 5);
        // This row takes index 0 once the solved one leaves, so every pass has a row for Solve(0)
        // and the board never runs empty.
        PlaceRow(1, 255);
        game->Solve(0);
        Advance(1001);
    }
    EXPECT_EQ(game->FLevel, 6);
    // The sixth row still scores at level 5: six times 150 is 900. Scored at level 6, it would
    // bring 160 and make 910.
    EXPECT_EQ(game->FScore, 6 * (100 + 10 * 5));
}

TEST_F(ChosenGameTest, EachGameCaptionsItsKindAndStartAndLeavesNothingToTheNext)
{
    struct Case {
        TGameOptions options;
        const char* suffix;
    };
    // A practice game's suffix leaves out its start level, as levels 0 and 9 show, and a record
    // game names its level only above 0.
    const Case cases[] = {
        {Record(0), ""},
        {Record(1), " — с уровня 1"},
        {Record(26), " — с уровня 26"},
        {Practice(0), " — тренировка"},
        {Practice(9), " — тренировка"},
        {Record(0), ""},
    };
    // Each game follows the one before it, so a suffix kept from the previous game shows here.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suffix);
        game->StartGame(c.options);
        EXPECT_EQ(game->CaptionSuffixShown, c.suffix);
        game->HoldPause(TPauseHolder::Key);
        // The pause is added after the game's own suffix, and a release has to bring back exactly
        // what stood before.
        EXPECT_EQ(game->CaptionSuffixShown, std::string(c.suffix) + " — пауза");
        game->ReleasePause(TPauseHolder::Key);
        EXPECT_EQ(game->CaptionSuffixShown, c.suffix);
    }
}

TEST_F(ChosenGameTest, OnlyARecordGameFromLevelZeroReachesTheTable)
{
    struct Case {
        TGameOptions options;
        bool entered;
    };
    for (const Case& c : {Case{Record(0), true}, Case{Record(1), false}, Case{Record(26), false}}) {
        SCOPED_TRACE(c.options.StartLevel);
        // One game object serves all three cases, so the first case's table entry would otherwise
        // be counted in the next.
        game->Results.clear();
        game->EndDialogs = 0;
        // Answer 1 in the end dialog means play again, which the level and options checks below
        // rely on.
        game->EndAnswers = {1};
        game->StartGame(c.options);
        FillBoard();
        // Calling the tick's handler directly on a full board ends a record game at once, without
        // waiting out the pace.
        game->AddTimerTimer(&game->AddTimer);
        world.Clock.ProcessMessages();
        EXPECT_EQ(game->EndDialogs, 1) << "the end dialog stays as it is";
        EXPECT_EQ(game->Results.size(), c.entered ? 1u : 0u);
        EXPECT_EQ(game->FLevel, c.options.StartLevel) << "play again repeats the level";
        EXPECT_EQ(game->FOptions, c.options) << "and the kind";
    }
}

TEST_F(ChosenGameTest, StartingAnotherGameCancelsThePendingRemovals)
{
    game->AddTimer.SetEnabled(false);
    PlaceRow(0, 5);
    PlaceRow(1, 6);
    game->Solve(0);
    game->Solve(1);
    // One millisecond takes both removals through their first stage, where they score; each still
    // has 1000 ms to go before its row leaves.
    Advance(1); // both in their second stage
    ASSERT_EQ(game->FPendingRemovals, 2);
    game->StartGame(Record());
    EXPECT_EQ(game->FPendingRemovals, 0);
    EXPECT_EQ(game->RemovalsUnderWay(), 0);
    const int32_t first = RowTarget[0];
    // Long enough for both old removals to have finished, and short of the new game's first tick
    // at 5000 ms, so a row count other than 1 could only come from the old game.
    Advance(3000);
    EXPECT_EQ(game->FRowCount, 1) << "no old removal takes the new game's row";
    EXPECT_EQ(RowTarget[0], first);
    EXPECT_EQ(game->FScore, 0) << "the abandoned game's result is gone";
    EXPECT_TRUE(game->Results.empty()) << "and was not entered";
}

TEST_F(ChosenGameTest, ARemovalNotYetInItsFirstStageLeavesTheNewGamesRowAlone)
{
    // The old game's solved row has the very target that the new game's first row will have.
    const uint32_t seed = RandSeed;
    game->StartGame(Record());
    const int32_t next = RowTarget[0];
    game->AddTimer.SetEnabled(false);
    // A removal that looked up its row by target alone would take the new game's row for its own.
    PlaceRow(0, next);
    game->Solve(0); // its first stage is 1 ms away
    RandSeed = seed;
    game->StartGame(Record());
    ASSERT_EQ(RowTarget[0], next);
    // Covers both stages of the old removal, 1 ms and 1001 ms after the solve, but not the new
    // game's next tick.
    Advance(3000);
    EXPECT_EQ(game->FRowCount, 1);
    EXPECT_EQ(RowKind[0], RowActive) << "not solved by the old game's removal";
    EXPECT_EQ(game->FScore, 0);
}

TEST_F(ChosenGameTest, AStartDuringASpawnsWaitLeavesOnlyTheNewGamesFirstRow)
{
    Advance(1000); // the first row; the tick at 6000 will wait for a removal
    PlaceRow(1, 3);
    // The clock is now at 5500. The solve made here reaches its first stage at 5501, so the tick
    // at 6000 falls between that and the row's leaving at 6501 and has to wait.
    Advance(4500);
    game->Solve(0);
    Advance(1); // the removal leaves at 6501
    // The new game starts at 6200, in the middle of that wait, while the old spawn has yet to
    // finish.
    world.Clock.At(6200, [&] {
        ASSERT_FALSE(game->AddTimer.Enabled()) << "the tick's spawn is waiting";
        game->StartGame(Practice(2));
    });
    // Stops after 6501, when the old removal would have let the spawn go on, and before the new
    // game's own tick at 13200. One row therefore means that the old spawn gave up.
    Advance(8000 - Now());
    EXPECT_EQ(game->FRowCount, 1) << "the waiting spawn added nothing to the new game";
    EXPECT_EQ(game->FLevel, 2);
    EXPECT_TRUE(game->AddTimer.Enabled());
    // Level 2 has a pace of 7000 ms, so the next tick is due at 13200. A resumed old spawn that
    // set the timer again would move it.
    EXPECT_EQ(world.Clock.DueTime(game->AddTimer), 6200 + 7000) << "the new game's pace from its first row";
}

TEST_F(ChosenGameTest, AStartInsideARemovalsOwnTickFreesItSafely)
{
    game->AddTimer.SetEnabled(false);
    PlaceRow(0, 5);
    PlaceRow(1, 6);
    game->Solve(0);
    // The start runs while the removal's own tick is still on the call stack, so cancelling must
    // not destroy the object whose code is running. The removal still has to be gone from both
    // counts once the tick returns.
    game->AtNextDraw = [&] { game->StartGame(Record()); }; // the first stage redraws from its own tick
    Advance(1);
    EXPECT_EQ(game->FPendingRemovals, 0);
    EXPECT_EQ(game->RemovalsUnderWay(), 0);
    // Passes the time the cancelled removal would have taken its row, but stays within the first
    // pace of the new game.
    Advance(2000);
    EXPECT_EQ(game->FRowCount, 1) << "the cancelled removal took no row";
    EXPECT_EQ(game->FPendingRemovals, 0);
}

TEST_F(ChosenGameTest, TheGameIsPausedWhileAnyHolderHoldsIt)
{
    using H = TPauseHolder;
    struct Step {
        bool hold;
        H holder;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool paused;
    };
    // The holders work as a set and not as a counter: a second hold by the same holder adds
    // nothing, and a release by one that holds nothing leaves the others alone. The game runs
    // again only when the set is empty.
    const Case cases[] = {
        {"one holder", {{true, H::Rules}}, true},
        {"held and let go", {{true, H::Records}, {false, H::Records}}, false},
        {"P outlasts the rules", {{true, H::Rules}, {true, H::Key}, {false, H::Rules}}, true},
        {"the rules outlast P", {{true, H::Key}, {true, H::Rules}, {false, H::Key}}, true},
        {"both windows, closed in turn", {{true, H::Rules}, {true, H::Records}, {false, H::Rules}, {false, H::Records}}, false},
        {"a window over a minimised game", {{true, H::Minimised}, {true, H::NewGameWindow}, {false, H::NewGameWindow}}, true},
        {"a release of a holder that never held", {{true, H::Key}, {false, H::Minimised}}, true},
        {"holding twice needs one release", {{true, H::Rules}, {true, H::Rules}, {false, H::Rules}}, false},
        {"all five, then all five gone",
         {{true, H::Key}, {true, H::Minimised}, {true, H::Rules}, {true, H::Records}, {true, H::NewGameWindow},
          {false, H::NewGameWindow}, {false, H::Records}, {false, H::Rules}, {false, H::Minimised}, {false, H::Key}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before left held, since several cases end paused.
        game->ReleaseEveryPause();
        for (const Step& s : c.steps)
            s.hold ? game->HoldPause(s.holder) : game->ReleasePause(s.holder);
        EXPECT_EQ(game->Paused(), c.paused);
        // The add timer has to follow the game's state, or rows would go on arriving during a
        // pause.
        EXPECT_EQ(game->AddTimer.Paused(), c.paused);
        EXPECT_EQ(game->CaptionSuffixShown, c.paused ? " — пауза" : "");
    }
}

TEST_F(ChosenGameTest, AnEndedGameTakesNoHoldAndTheNextGameStartsUnpaused)
{
    game->AddTimer.SetEnabled(false);
    FillBoard();
    game->EndAnswers = {1};
    // The hook runs while the end dialog is open, when the old game is over and the next one has
    // not begun.
    game->DuringEndDialog = [&] {
        game->HoldPause(TPauseHolder::Minimised);
        EXPECT_FALSE(game->Paused()) << "an ended game cannot be paused";
    };
    game->AddTimerTimer(&game->AddTimer);
    EXPECT_FALSE(game->Paused());
    // Had the hold been stored and merely not shown, the next game would have inherited it here.
    EXPECT_FALSE(game->HoldsPause(TPauseHolder::Minimised));
    EXPECT_EQ(game->CaptionSuffixShown, "");
}

TEST_F(ChosenGameTest, TheScoreOfAnEndedGameStaysWhileItsEndDialogIsOpen)
{
    game->AddTimer.SetEnabled(false);
    FillBoard();
    game->Solve(0); // its removal's first stage is 1 ms away, and the full board ends the game first
    // Answer 2 does not play again, so the values below belong to the ended game. A new game would
    // show one row instead of a full board.
    game->EndAnswers = {2};
    // Three seconds pass with the dialog open, so both stages of the removal come due after the
    // end of the game. It must neither score nor take its row.
    game->DuringEndDialog = [&] { Advance(3000); };
    game->AddTimerTimer(&game->AddTimer);
    world.Clock.ProcessMessages();
    EXPECT_EQ(game->EndDialogs, 1);
    EXPECT_EQ(game->ResultCaption, "0");
    EXPECT_EQ(game->FScore, 0) << "the removal found the game over";
    EXPECT_EQ(game->FRowCount, BoardRows);
}

TEST_F(ChosenGameTest, AStartEndsThePlayersOwnPauseButNotAWindowsHold)
{
    // Both of these holds end with the next start, while the hold by the rules window further down
    // survives one.
    game->HoldPause(TPauseHolder::Key);
    game->HoldPause(TPauseHolder::Minimised);
    game->StartGame(Practice());
    EXPECT_FALSE(game->Paused());
    EXPECT_EQ(game->CaptionSuffixShown, " — тренировка");
    game->HoldPause(TPauseHolder::Rules);
    EXPECT_EQ(game->CaptionSuffixShown, " — тренировка — пауза");
    // The surviving hold has to show after the new game's own suffix, so the caption is built
    // again and not carried over.
    game->StartGame(Record(3));
    EXPECT_TRUE(game->Paused()) << "the rules are still open";
    EXPECT_EQ(game->CaptionSuffixShown, " — с уровня 3 — пауза");
}

TEST_F(ChosenGameTest, AStartLevelOutsideTheTableIsAFault)
{
    game->AddTimer.SetEnabled(false);
    PlaceRow(0, 8);
    // The nearest levels outside the table, one on each side.
    for (const int32_t level : {-1, MaxLevel + 1}) {
        // The options are set directly and NewGame is called without StartGame, so the range check
        // has to be made on this path too.
        game->FOptions = Record(level);
        EXPECT_THROW(game->NewGame(), ERangeError) << level;
        // The level has to be checked before anything is cleared: a throw halfway through would
        // leave the player with neither the old game nor a new one.
        EXPECT_EQ(RowKind[0], RowActive) << "the game in play is left as it was";
        EXPECT_EQ(game->FLevel, 0);
    }
}

} // namespace
