// A game with no window for the board's input: rows stand still until a test places them, time moves only
// when the test says, and every redraw the game asks for is counted.
#pragma once

#include <gtest/gtest.h>

#include "engine/board.h"
#include "engine/game_engine.h"

class ViewTest : public ::testing::Test {
protected:
    ViewTest()
    {
        game.SetUpCounters({.RowsStill = true});
        game.Subscribe(redraws);
    }
    ~ViewTest() override { game.Unsubscribe(redraws); }

    void Advance(int64_t ms)
    {
        now += ms;
        game.Advance(now);
    }
    void PlaceRow(int32_t row, int32_t target, uint8_t kind = RowActive) { game.SetUpRow(row, kind, target); }
    // Toggles every cell that differs from the target, the completing one last.
    void Solve(int32_t row)
    {
        TRowBits want;
        NumberToBits(RowTarget[row], want);
        for (int32_t cell = 0; cell < RowCells; ++cell)
            if (RowBits[row][cell] != want[cell])
                game.ToggleCell(row, cell, now);
    }
    const TBoard& Board() const { return game.Board(); }
    // Ends a fresh game as play does: its full board meets its next row at 1 s.
    static void EndAGame(TGameEngine& ended)
    {
        for (int32_t row = 0; row < BoardRows; ++row)
            ended.SetUpRow(row, RowActive, 1 << row);
        ended.Advance(1000);
        ASSERT_TRUE(ended.GameOver());
    }

    struct TRedraws : TGameSubscriber {
        explicit TRedraws(int& draws) : Draws(draws) {}
        void BoardChanged() override { ++Draws; }
        int& Draws;
    };

    TGameEngine game;
    int64_t now = 0;
    int Draws = 0;
    TRedraws redraws{Draws};
    const TCheckedArray<uint8_t, BoardRows>& RowKind = game.Board().RowKind;
    const TCheckedArray<TRowBits, BoardRows>& RowBits = game.Board().RowBits;
    const TCheckedArray<int32_t, BoardRows>& RowTarget = game.Board().RowTarget;
};
