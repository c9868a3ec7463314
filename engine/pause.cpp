// Pausing the game: its timers stop with the time they had left and get it back once no holder is left.
#include "engine/game_engine.h"

namespace {

uint8_t BitOf(TPauseHolder holder) { return static_cast<uint8_t>(1u << static_cast<unsigned>(holder)); }

// What the player holds: the key's pause, and the window minimised.
const uint8_t PlayersPause = BitOf(TPauseHolder::Key) | BitOf(TPauseHolder::Minimised);

} // namespace

void TGameEngine::HoldPause(TPauseHolder holder)
{
    if (FBoard.GameOver)
        return;
    FPauseHolders |= BitOf(holder);
    ApplyPause();
}

void TGameEngine::ReleasePause(TPauseHolder holder)
{
    FPauseHolders &= static_cast<uint8_t>(~BitOf(holder));
    ApplyPause();
}

void TGameEngine::ReleasePlayersPause()
{
    FPauseHolders &= static_cast<uint8_t>(~PlayersPause);
    ApplyPause();
}

void TGameEngine::ReleaseEveryPause()
{
    FPauseHolders = 0;
    ApplyPause();
}

bool TGameEngine::HoldsPause(TPauseHolder holder) const { return (FPauseHolders & BitOf(holder)) != 0; }

bool TGameEngine::HoldsPlayersPause() const { return (FPauseHolders & PlayersPause) != 0; }

void TGameEngine::ApplyPause()
{
    const bool paused = FPauseHolders != 0 && !FBoard.GameOver;
    if (paused == FPaused)
        return;
    FPaused = paused;
    // Removals first, so that one falling due with the add timer frees its place before the spawn. A due row
    // goes on looking through the pause, as it looks at the clock and not at the game.
    for (TRemoval& removal : FRemovals)
        paused ? removal.Timer.Pause() : removal.Timer.Resume();
    paused ? AddTimer.Pause() : AddTimer.Resume();
    FListener.PlayChanged();
    DrawBoard();
}
