// The player's history as one more subscriber of the game: each game that ends, or is left, goes to its keeper,
// which decides whether it counts and writes it off the window's thread.
#pragma once

#include "engine/game_engine.h"

class THistoryKeeper;

class TGameHistory : private TGameSubscriber {
public:
    TGameHistory(TGameEngine& game, THistoryKeeper& keeper);
    ~TGameHistory();
    TGameHistory(const TGameHistory&) = delete;
    TGameHistory& operator=(const TGameHistory&) = delete;

private:
    void GameOver(const TGameSummary& summary) override;
    void GameLeft(const TGameSummary& summary) override;

    TGameEngine& FGame;
    THistoryKeeper& FKeeper;
};
