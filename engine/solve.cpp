// Judging toggles, scoring, the two-stage removal of solved rows, and level progress.
#include <algorithm>
#include <string>

#include "engine/board.h"
#include "engine/game_engine.h"
#include "engine/level_table.h"
#include "core/scope_guard.h"

namespace {

constexpr int32_t WrongBitPenalty = -50;
constexpr int FirstStageMs = 1;
constexpr int SecondStageMs = 1000;
constexpr int32_t RowsPerLevel = 6;

} // namespace

void TGameEngine::CheckRow(int32_t row, int32_t cell)
{
    if (BitsToNumber(RowBits[row]) == RowTarget[row]) {
        StartRemoval(RowTarget[row]);
        return;
    }
    TRowBits targetBits;
    NumberToBits(RowTarget[row], targetBits);
    if (RowBits[row][cell] == 1 && targetBits[cell] == 0)
        AddScore(WrongBitPenalty);
}

void TGameEngine::StartRemoval(int32_t target)
{
    auto* timer = new TTimer();
    FRemovalTimers.push_back(timer);
    if (FPaused)
        timer->Pause();
    timer->SetInterval(FirstStageMs);
    timer->SetEnabled(true);
    timer->Tag = target;
    timer->SetOnTimer(TNotifyEvent::Of(this, &TGameEngine::RemoveTimerTimer));
}

void TGameEngine::RemoveTimerTimer(TObject* Sender)
{
    TTimer& timer = RemovalTimerOf(Sender);
    timer.SetEnabled(false);
    const int32_t row = GameOver ? -1 : FindRowByTarget(timer.Tag);
    if (row < 0) {
        FreeRemovalTimer(timer);
        return;
    }
    if (RowKind[row] == RowActive)
        RowKind[row] = RowSolved;
    {
        // A fault before the row is counted ends this removal.
        ScopeGuard endRemoval([&] { FreeRemovalTimer(timer); });
        AddScore(CheckedAdd(100, CheckedMul(10, FLevel)));
        FPendingRemovals = CheckedAdd(FPendingRemovals, 1);
        endRemoval.Dismiss();
    }
    // Once counted, the second stage must run, or a spawn would wait for it for ever.
    ScopeGuard armSecondStage([&] {
        timer.SetInterval(SecondStageMs);
        timer.SetEnabled(true);
        timer.SetOnTimer(TNotifyEvent::Of(this, &TGameEngine::RemoveTimer2Timer));
    });
    DrawBoard();
}

void TGameEngine::RemoveTimer2Timer(TObject* Sender)
{
    TTimer& timer = RemovalTimerOf(Sender);
    ScopeGuard free([&] { FreeRemovalTimer(timer); });
    timer.SetEnabled(false);
    FPendingRemovals = CheckedSub(FPendingRemovals, 1);
    const int32_t row = FindRowByTarget(timer.Tag);
    if (row >= 0)
        RemoveRow(row);
}

void TGameEngine::RemoveRow(int32_t row)
{
    if (GameOver)
        return;
    for (int32_t p = row; p <= BoardRows - 2; ++p) {
        RowTarget[p] = RowTarget[p + 1];
        RowBits[p] = RowBits[p + 1];
        RowKind[p] = RowKind[p + 1];
    }
    RowKind[BoardRows - 1] = RowEmpty;
    FRowCount = CheckedSub(FRowCount, 1);
    FSolvedInLevel = CheckedAdd(FSolvedInLevel, 1);
    if (FSolvedInLevel >= RowsPerLevel)
        NextLevel();
    if (FRowCount == 0)
        SpawnRow();
    else
        DrawBoard();
}

void TGameEngine::NextLevel()
{
    if (FLevel < MaxLevel)
        FLevel = CheckedAdd(FLevel, 1);
    FSolvedInLevel = 0;
    SetLevelCaption("Уровень: " + std::to_string(FLevel));
}

void TGameEngine::AddScore(int32_t delta)
{
    FScore = CheckedAdd(FScore, delta);
    SetScoreCaption("Счёт: " + std::to_string(FScore));
    // Practice is no record, not even the run's own.
    if (FScore > FBestScore && FOptions.Kind == TGameKind::Record)
        FBestScore = FScore;
}

TTimer& TGameEngine::RemovalTimerOf(TObject* sender) const
{
    auto* timer = dynamic_cast<TTimer*>(sender);
    if (!timer)
        throw ERangeError();
    return *timer;
}

void TGameEngine::FreeRemovalTimer(TTimer& timer)
{
    FRemovalTimers.erase(std::remove(FRemovalTimers.begin(), FRemovalTimers.end(), &timer),
                         FRemovalTimers.end());
    timer.Free();
}
