// A seeded random player: after random pauses it clicks active rows, usually a needed bit, sometimes a wrong one.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/board.h"
#include "engine/game_engine.h"

class RandomPlayer {
public:
    explicit RandomPlayer(uint32_t seed) : FRng(seed) {}

    void Move(TGameEngine& game, int64_t now)
    {
        const auto& [RowKind, RowBits, RowTarget, used, over] = game.Board();
        FActive.clear();
        for (int32_t r = 0; r < BoardRows; ++r)
            if (RowKind[r] == RowActive)
                FActive.push_back(r);
        if (FActive.empty())
            return;
        const int32_t row = FActive[Pick(FActive.size())];
        TRowBits want;
        NumberToBits(RowTarget[row], want);
        FNeeded.clear();
        for (int32_t c = 0; c < RowCells; ++c)
            if (RowBits[row][c] != want[c])
                FNeeded.push_back(c);
        const bool wrong = FNeeded.empty() || Pick(5) == 0;
        game.ToggleCell(row, wrong ? static_cast<int32_t>(Pick(8)) : FNeeded[Pick(FNeeded.size())], now);
    }

    // Up to 1.5 s: slow enough that boards fill and games end.
    int64_t Pause() { return 1 + static_cast<int64_t>(Pick(1500)); }
    // How many clicks follow a pause.
    int Clicks() { return static_cast<int>(Pick(3)); }
    std::size_t Pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(FRng); }

private:
    std::mt19937 FRng;
    std::vector<int32_t> FActive, FNeeded;
};
