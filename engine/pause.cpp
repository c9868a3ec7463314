// Pausing the game: its deadlines stop with the time they had left and get it back once no holder is left.
#include "engine/game_engine.h"

namespace {

uint8_t BitOf(TPauseHolder holder) { return static_cast<uint8_t>(1u << static_cast<unsigned>(holder)); }

} // namespace

void TGameEngine::HoldPause(TPauseHolder holder, TMs now)
{
    Serve(now);
    if (!FBoard.GameOver) {
        FPauseHolders |= BitOf(holder);
        ApplyPause(now);
    }
    EndStep(now);
}

void TGameEngine::ReleasePause(TPauseHolder holder, TMs now)
{
    Serve(now);
    ReleaseHolds(BitOf(holder), now);
    EndStep(now);
}

void TGameEngine::ReleasePlayersPause(TMs now)
{
    Serve(now);
    ReleaseHolds(PlayersPause, now);
    EndStep(now);
}

void TGameEngine::ReleaseHolds(uint8_t holders, TMs now)
{
    FPauseHolders &= static_cast<uint8_t>(~holders);
    ApplyPause(now);
}

void TGameEngine::ReleaseEveryPause(TMs now) { ReleaseHolds(0xFF, now); }

bool TGameEngine::HoldsPause(TPauseHolder holder) const { return (FPauseHolders & BitOf(holder)) != 0; }

bool TGameEngine::HoldsPlayersPause() const { return (FPauseHolders & PlayersPause) != 0; }

void TGameEngine::ApplyPause(TMs now)
{
    const bool paused = FPauseHolders != 0 && !FBoard.GameOver;
    if (paused == FPaused)
        return;
    FPaused = paused;
    if (paused) {
        FPlayedMs = PlayedMs(now);
        FPlayingSince.reset();
    } else {
        FPlayingSince = now;
    }
    // Removals first, so that one falling due with the add timer frees its place before the spawn. A due row
    // goes on looking through the pause, as it looks at the clock and not at the game.
    for (TRemoval& removal : FRemovals)
        paused ? removal.Timer.Pause(now) : removal.Timer.Resume(now);
    paused ? AddTimer.Pause(now) : AddTimer.Resume(now);
    Tell([](TGameSubscriber& s) { s.PlayChanged(); });
    Tell([](TGameSubscriber& s) { s.BoardChanged(); });
}
