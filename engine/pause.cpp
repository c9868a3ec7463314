// Pausing the game: its timers stop with the time they had left and get it back once no holder is left.
#include "engine/board.h"
#include "engine/game_engine.h"

namespace {

uint8_t BitOf(TPauseHolder holder) { return static_cast<uint8_t>(1u << static_cast<unsigned>(holder)); }

} // namespace

void TGameEngine::HoldPause(TPauseHolder holder)
{
    if (GameOver)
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
    FPauseHolders &= static_cast<uint8_t>(~(BitOf(TPauseHolder::Key) | BitOf(TPauseHolder::Minimised)));
    ApplyPause();
}

void TGameEngine::ReleaseEveryPause()
{
    FPauseHolders = 0;
    ApplyPause();
}

bool TGameEngine::HoldsPause(TPauseHolder holder) const { return (FPauseHolders & BitOf(holder)) != 0; }

void TGameEngine::ApplyPause()
{
    const bool paused = FPauseHolders != 0 && !GameOver;
    if (paused == FPaused)
        return;
    FPaused = paused;
    // Removals first, so that one falling due with the add timer frees its place before the spawn.
    for (TTimer* timer : FRemovalTimers)
        paused ? timer->Pause() : timer->Resume();
    paused ? AddTimer.Pause() : AddTimer.Resume();
    ShowCaptionSuffix(CaptionSuffix());
    DrawBoard();
}

std::string TGameEngine::CaptionSuffix() const
{
    std::string suffix;
    if (FOptions.Kind == TGameKind::Practice)
        suffix = " — тренировка";
    else if (FOptions.StartLevel > 0)
        suffix = " — с уровня " + std::to_string(FOptions.StartLevel);
    if (FPaused)
        suffix += " — пауза";
    return suffix;
}
