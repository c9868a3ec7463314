// Starting games, pacing rows with the add timer, and the end of a game.
#include <algorithm>
#include <string>

#include "core/errors.h"
#include "engine/game_engine.h"
#include "engine/level_table.h"

TGameEngine::TGameEngine(TGameListener& listener, const TGameOptions& options) : FOptions(options), FListener(listener)
{
    AddTimer.SetOnTimer(TNotifyEvent::Of(this, &TGameEngine::AddTimerTimer));
    FSpawnWait.SetEnabled(false);
    FSpawnWait.SetInterval(RemovalWaitSliceMs);
    FSpawnWait.SetOnTimer(TNotifyEvent::Of(this, &TGameEngine::SpawnWaitTimer));
}

TGameEngine::~TGameEngine() = default;

void TGameEngine::NewGame()
{
    if (FOptions.StartLevel < 0 || FOptions.StartLevel > MaxLevel)
        throw ERangeError();
    for (int32_t row = 0; row < BoardRows; ++row) {
        FBoard.RowKind[row] = RowEmpty;
        FBoard.RowBits[row] = {};
    }
    FBoard.UsedNumbers.Clear();
    FLevel = FOptions.StartLevel;
    FSolvedInLevel = 0;
    FScore = 0;
    FRowCount = 0;
    FListener.LevelChanged(FLevel);
    FListener.ScoreChanged(FScore);
    FBoard.GameOver = false;
    FListener.PlayChanged();
    DrawBoard();
}

void TGameEngine::SetUpRow(int32_t row, uint8_t kind, int32_t target, int32_t value)
{
    FBoard.RowKind[row] = kind;
    FBoard.RowTarget[row] = target;
    NumberToBits(value, FBoard.RowBits[row]);
    if (kind != RowEmpty)
        FBoard.UsedNumbers.Include(target);
    FRowCount = std::max(FRowCount, row + 1);
}

void TGameEngine::StartGame(const TGameOptions& options)
{
    CancelRemovals();
    CancelDueSpawn();
    FGameOverCall.Cancel();
    // The player chose to play: what held the game for them ends; an open window keeps its own hold.
    ReleasePlayersPause();
    FOptions = options;
    NewGame();
    AddTimerTimer(this);
    FAddTimerHold.reset();
}

void TGameEngine::PlayAgain()
{
    if (!FBoard.GameOver)
        return;
    FGameOverCall.Cancel();
    // A first stage that fell due after the end belongs to the game that ended.
    CancelRemovals();
    NewGame();
    AddTimerTimer(this);
    // The add timer was held from the full board until now: the next row comes one interval from here.
    FAddTimerHold.reset();
}

void TGameEngine::CancelRemovals()
{
    // A removal of the old game must not take a row of the new one.
    for (auto it = FRemovals.begin(); it != FRemovals.end();) {
        if (it->Timer.Ticking()) {
            it->Timer.SetEnabled(false);
            it->Done = true;
            ++it;
        } else {
            it = FRemovals.erase(it);
        }
    }
    FPendingRemovals = 0;
}

void TGameEngine::AddTimerTimer(TObject* /*Sender*/)
{
    if (FBoard.GameOver)
        return;
    SpawnRow();
    if (!SpawnDue())
        AddTimer.SetInterval(PaceForLevel(FLevel));
}

void TGameEngine::EndGame()
{
    ReleaseEveryPause();
    FBoard.GameOver = true;
    // No row may come while the window asks for a name and shows the end.
    if (!FAddTimerHold)
        FAddTimerHold.emplace(AddTimer);
    // The window's dialogs run as an event of their own, never inside the tick that filled the board.
    FGameOverCall.Post([this] { FListener.GameOver(FScore); });
}
