// A game engine with recording hooks, driven under a virtual clock with a fixed seed.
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
#include "view/pointer_input.h"

class TestEngine : public TGameEngine {
public:
    std::string LevelCaption, ScoreCaption, ResultCaption;
    std::vector<int32_t> Results;
    std::deque<int> EndAnswers;
    int EndDialogs = 0;
    int Draws = 0;
    // The row kinds as the last redraw saw them.
    TCheckedArray<uint8_t, BoardRows> DrawnKinds{};
    bool Closed = false;
    bool AddResultFails = false; // the record table fails after taking the score
    std::function<void()> DuringEndDialog;
    // Runs once, at the next redraw: inside whatever handler redraws.
    std::function<void()> AtNextDraw;
    // The caption suffix as the game last showed it.
    std::string CaptionSuffixShown;

    // What the main window's creation does for the engine.
    void Start()
    {
        FPendingRemovals = 0;
        FBestScore = 0;
        NewGame();
    }

    // A mouse release on a cell, as the board's pointer input handles it.
    void Click(int32_t row, int32_t cell) { ToggleCell(*this, row, cell); }

    // Toggles every cell that differs from the target, the completing one last.
    void Solve(int32_t row)
    {
        TRowBits want;
        NumberToBits(RowTarget[row], want);
        for (int32_t cell = 0; cell < RowCells; ++cell)
            if (RowBits[row][cell] != want[cell])
                Click(row, cell);
    }

    void DrawBoard() override
    {
        ++Draws;
        DrawnKinds = RowKind;
        if (AtNextDraw)
            std::exchange(AtNextDraw, {})();
    }

    int SecondStages() const
    {
        int n = 0;
        for (TTimer* t : RemovalTimers())
            n += t->Enabled() && t->OnTimer() == TNotifyEvent::Of<TGameEngine>(const_cast<TestEngine*>(this),
                                                                  &TGameEngine::RemoveTimer2Timer);
        return n;
    }

protected:
    void SetLevelCaption(const std::string& text) override { LevelCaption = text; }
    void SetScoreCaption(const std::string& text) override { ScoreCaption = text; }
    void ShowCaptionSuffix(const std::string& suffix) override { CaptionSuffixShown = suffix; }
    void SetResultScore(int32_t score) override { ResultCaption = std::to_string(score); }
    void AddResult(int32_t score) override
    {
        Results.push_back(score);
        if (AddResultFails)
            throw ERangeError();
    }
    int ShowEndGameDialog() override
    {
        ++EndDialogs;
        if (DuringEndDialog)
            DuringEndDialog();
        if (EndAnswers.empty())
            return 2;
        const int answer = EndAnswers.front();
        EndAnswers.pop_front();
        return answer;
    }
    void CloseMainWindow() override { Closed = true; }
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetBoardState();
        RandSeed = 20261222;
        game = std::make_unique<TestEngine>();
        game->Start();
    }
    void TearDown() override { game.reset(); }

    void Advance(int64_t ms) { world.Clock.Advance(ms); }
    int64_t Now() const { return world.Clock.Now(); }

    // Puts an occupied row straight onto the board.
    void PlaceRow(int32_t row, int32_t target, uint8_t kind = RowActive)
    {
        RowKind[row] = kind;
        RowTarget[row] = target;
        RowBits[row] = {};
        UsedNumbers.Include(target);
        game->FRowCount = std::max(game->FRowCount, row + 1);
    }

    ScriptedWorld world;
    std::unique_ptr<TestEngine> game;
};

inline int OneBits(int32_t n) { return __builtin_popcount(static_cast<unsigned>(n)); }
