// Starting games, pacing rows with the add timer, and the end of a game.
#include <string>

#include "engine/board.h"
#include "engine/game_engine.h"
#include "engine/level_table.h"
#include "ui/errors.h"
#include "ui/modal.h"

TGameEngine::TGameEngine() { AddTimer.SetOnTimer(TNotifyEvent::Of(this, &TGameEngine::AddTimerTimer)); }

TGameEngine::~TGameEngine()
{
    // No removal may tick on a window that is gone.
    for (TTimer* timer : FRemovalTimers)
        delete timer;
}

void TGameEngine::NewGame()
{
    for (int32_t row = 0; row < BoardRows; ++row) {
        RowKind[row] = RowEmpty;
        RowBits[row] = {};
    }
    UsedNumbers.Clear();
    FLevel = 0;
    FSolvedInLevel = 0;
    FScore = 0;
    FRowCount = 0;
    SetLevelCaption("Уровень: " + std::to_string(FLevel));
    SetScoreCaption("Счёт: " + std::to_string(FScore));
    GameOver = false;
    DrawBoard();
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
    GameOver = true;
    SetResultScore(FScore);
    // A table that could not be updated must not keep the player from the end dialog.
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
