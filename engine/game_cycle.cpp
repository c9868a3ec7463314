// Starting games, pacing rows with the add timer, and the end of a game.
#include <string>
#include <utility>
#include <vector>

#include "engine/board.h"
#include "engine/game_engine.h"
#include "engine/level_table.h"
#include "core/errors.h"
#include "core/modal.h"

TGameEngine::TGameEngine() { AddTimer.SetOnTimer(TNotifyEvent::Of(this, &TGameEngine::AddTimerTimer)); }

TGameEngine::~TGameEngine()
{
    // No removal may tick on a window that is gone.
    for (TTimer* timer : FRemovalTimers)
        delete timer;
}

void TGameEngine::NewGame()
{
    if (FOptions.StartLevel < 0 || FOptions.StartLevel > MaxLevel)
        throw ERangeError();
    for (int32_t row = 0; row < BoardRows; ++row) {
        RowKind[row] = RowEmpty;
        RowBits[row] = {};
    }
    UsedNumbers.Clear();
    FGameNumber = FGameNumber + 1;
    FLevel = FOptions.StartLevel;
    FSolvedInLevel = 0;
    FScore = 0;
    FRowCount = 0;
    SetLevelCaption("Уровень: " + std::to_string(FLevel));
    SetScoreCaption("Счёт: " + std::to_string(FScore));
    GameOver = false;
    ShowCaptionSuffix(CaptionSuffix());
    DrawBoard();
}

void TGameEngine::StartGame(const TGameOptions& options)
{
    CancelRemovals();
    // The player chose to play: what held the game for them ends; an open window keeps its own hold.
    ReleasePlayersPause();
    FOptions = options;
    NewGame();
    AddTimerTimer(this);
}

void TGameEngine::CancelRemovals()
{
    // A removal of the old game must not take a row of the new one. A timer inside its own tick goes
    // once its handler has returned.
    const std::vector<TTimer*> timers = std::exchange(FRemovalTimers, {});
    for (TTimer* timer : timers)
        timer->Free();
    FPendingRemovals = 0;
}

void TGameEngine::AddTimerTimer(TObject* /*Sender*/)
{
    if (GameOver)
        return;
    SpawnRow();
    AddTimer.SetInterval(PaceForLevel(FLevel));
}

void TGameEngine::EndGame()
{
    ReleaseEveryPause();
    GameOver = true;
    SetResultScore(FScore);
    // A table that could not be updated must not keep the player from the end dialog.
    if (FOptions.EntersTable())
        Guarded([this] { AddResult(FScore); });
    if (ShowEndGameDialog() == mrOk) {
        for (int32_t row = 0; row < BoardRows; ++row)
            RowKind[row] = RowEmpty;
        DrawBoard();
        NewGame();
        AddTimerTimer(this);
    } else {
        CloseMainWindow();
    }
}
