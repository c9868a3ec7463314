// The game's one timer: it advances the engine at the moment the engine names, and stands still while
// nothing is due.
#pragma once

#include <optional>

#include "core/timer.h"
#include "engine/game_engine.h"

class TGameTicker : public TObject, private TGameSubscriber {
public:
    explicit TGameTicker(TGameEngine& game);
    ~TGameTicker() override;
    TGameTicker(const TGameTicker&) = delete;
    TGameTicker& operator=(const TGameTicker&) = delete;

private:
    void NextDueChanged(std::optional<TMs> due) override { Arm(due); }
    void Arm(std::optional<TMs> due);
    void Tick(TObject* Sender);

    TGameEngine& FGame;
    TTimer FTimer;
};
