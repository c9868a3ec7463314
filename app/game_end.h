// The end of a record game, once the engine's step has returned: the result into the table (the name asked
// when it ranks), the end dialog with the score, then play again or finish.
#pragma once

#include <functional>

#include "core/posted_call.h"
#include "engine/game_engine.h"

class TEndKeyGuard;
class TRecordsKeeper;
class TWindows;

class TGameEnd : private TGameSubscriber {
public:
    // `finish` closes the program when the player chooses to finish. The first window waits until the keys the
    // player was typing for the board are quiet.
    TGameEnd(TGameEngine& game, TRecordsKeeper& keeper, TWindows& windows, TEndKeyGuard& keys,
             std::function<void()> finish);
    ~TGameEnd();
    TGameEnd(const TGameEnd&) = delete;
    TGameEnd& operator=(const TGameEnd&) = delete;

    // Between the full board and the end dialog's answer.
    bool Running() const { return FRunning; }

private:
    void GameOver(const TGameSummary& summary) override;
    void Run(int32_t score);
    // The end dialog, after the table: play again or finish.
    void AskPlayAgain();

    TGameEngine& FGame;
    TRecordsKeeper& FKeeper;
    TWindows& FWindows;
    TEndKeyGuard& FKeys;
    std::function<void()> FFinish;
    TPostedCall FRun;
    bool FRunning = false;
};
