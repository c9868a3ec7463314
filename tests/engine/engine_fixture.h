// A game engine with no window: a listener that records what it is told and answers the end of a game as the
// main window does, driven under a virtual clock with a fixed seed.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/board.h"
#include "engine/game_engine.h"
#include "engine/random.h"
#include "tests/support/scripted.h"

class TestEngine : public TGameListener, public TGameEngine {
public:
    TestEngine() : TGameEngine(static_cast<TGameListener&>(*this)) {}

    // The state a test sets up directly.
    using TGameEngine::AddTimer;
    using TGameEngine::FBestScore;
    using TGameEngine::FBoard;
    using TGameEngine::FLevel;
    using TGameEngine::FOptions;
    using TGameEngine::FPendingRemovals;
    using TGameEngine::FRandom;
    using TGameEngine::FRemovals;
    using TGameEngine::FRowCount;
    using TGameEngine::FScore;
    using TGameEngine::FSolvedInLevel;
    using TGameEngine::GameOver;

    std::string LevelCaption, ScoreCaption, ResultCaption;
    std::vector<int32_t> Results;
    std::deque<int> EndAnswers;
    int EndDialogs = 0;
    int Draws = 0;
    // The row kinds as the last redraw saw them.
    TCheckedArray<uint8_t, BoardRows> DrawnKinds{};
    bool Closed = false;
    std::function<void()> DuringEndDialog;
    // Runs once, at the next redraw: inside whatever handler redraws.
    std::function<void()> AtNextDraw;
    // The caption suffix as the game last told it, in the window's words.
    std::string CaptionSuffixShown;

    // What the main window's creation does for the engine.
    void Start() { NewGame(); }

    // A mouse release on a cell.
    void Click(int32_t row, int32_t cell) { ToggleCell(row, cell); }

    // Toggles every cell that differs from the target, the completing one last.
    void Solve(int32_t row)
    {
        TRowBits want;
        NumberToBits(FBoard.RowTarget[row], want);
        for (int32_t cell = 0; cell < RowCells; ++cell)
            if (FBoard.RowBits[row][cell] != want[cell])
                Click(row, cell);
    }

    // The removals in their second stage.
    int SecondStages() const
    {
        int n = 0;
        for (const TRemoval& removal : FRemovals)
            n += !removal.Done && removal.Timer.Enabled() && removal.Timer.Interval() == 1000;
        return n;
    }
    // The removals not yet over, in either stage.
    int RemovalsUnderWay() const
    {
        int n = 0;
        for (const TRemoval& removal : FRemovals)
            n += !removal.Done;
        return n;
    }

    void DrawBoard() override
    {
        ++Draws;
        DrawnKinds = FBoard.RowKind;
        if (AtNextDraw)
            std::exchange(AtNextDraw, {})();
    }

protected:
    void LevelChanged(int32_t level) override { LevelCaption = "Уровень: " + std::to_string(level); }
    void ScoreChanged(int32_t score) override { ScoreCaption = "Счёт: " + std::to_string(score); }
    void PlayChanged() override
    {
        std::string suffix;
        if (FOptions.Kind == TGameKind::Practice)
            suffix = " — тренировка";
        else if (FOptions.StartLevel > 0)
            suffix = " — с уровня " + std::to_string(FOptions.StartLevel);
        if (Paused())
            suffix += " — пауза";
        CaptionSuffixShown = suffix;
    }
    // As the main window answers it: the score, the table, the end dialog, then play again or finish.
    void GameOver(int32_t score) override
    {
        ResultCaption = std::to_string(score);
        if (FOptions.EntersTable())
            Results.push_back(score);
        ++EndDialogs;
        if (DuringEndDialog)
            DuringEndDialog();
        const int answer = EndAnswers.empty() ? 2 : EndAnswers.front();
        if (!EndAnswers.empty())
            EndAnswers.pop_front();
        if (answer == 1)
            PlayAgain();
        else
            Closed = true;
    }
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RandSeed = 20261222;
        game->Start();
    }

    void Advance(int64_t ms) { world.Clock.Advance(ms); }
    const TBoard& Board() const { return game->Board(); }
    int64_t Now() const { return world.Clock.Now(); }

    // Puts an occupied row straight onto the board.
    void PlaceRow(int32_t row, int32_t target, uint8_t kind = RowActive) { game->SetUpRow(row, kind, target); }

    // The clock comes first: every timer of the game runs on it.
    ScriptedWorld world;
    std::unique_ptr<TestEngine> game = std::make_unique<TestEngine>();
    // The board and the generator of the game, under the names the rules give them.
    TCheckedArray<uint8_t, BoardRows>& RowKind = game->FBoard.RowKind;
    TCheckedArray<TRowBits, BoardRows>& RowBits = game->FBoard.RowBits;
    TCheckedArray<int32_t, BoardRows>& RowTarget = game->FBoard.RowTarget;
    TNumberSet& UsedNumbers = game->FBoard.UsedNumbers;
    bool& GameOver = game->FBoard.GameOver;
    uint32_t& RandSeed = game->FRandom.RandSeed;
};

inline int OneBits(int32_t n) { return __builtin_popcount(static_cast<unsigned>(n)); }
