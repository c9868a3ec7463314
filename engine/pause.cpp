// Pausing the game: its timers stop with the time they had left and get it back on resume.
#include "engine/board.h"
#include "engine/game_engine.h"

void TGameEngine::SetPaused(bool paused)
{
    if (paused == FPaused || (paused && GameOver))
        return;
    FPaused = paused;
    // Removals first, so that one falling due with the add timer frees its place before the spawn.
    for (TTimer* timer : FRemovalTimers)
        paused ? timer->Pause() : timer->Resume();
    paused ? AddTimer.Pause() : AddTimer.Resume();
}
