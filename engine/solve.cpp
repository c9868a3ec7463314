// Toggling and judging rows, scoring, the two-stage removal of solved rows, and level progress.
#include <algorithm>

#include "core/scope_guard.h"
#include "engine/game_engine.h"
#include "engine/level_table.h"

namespace {

// Carries a click through to its consequences: ToggleCell flips the cell, and CheckRow either
// starts a removal or fines a wrong one. Each removal has its own timer and two stages: the first
// scores the row and counts it as pending, the second uncounts it and closes the gap, which may
// raise the level or bring a row. A removal remembers its row by target and looks the index up at
// each stage, because rows leaving below shift it down.
constexpr int32_t WrongBitPenalty = -50;
constexpr int FirstStageMs = 1;
constexpr int SecondStageMs = 1000;
constexpr int32_t RowsPerLevel = 6;

} // namespace

void TGameEngine::ToggleCell(int32_t row, int32_t bit)
{
    if (FBoard.GameOver || FPaused || FBoard.RowKind[row] != RowActive)
        return;
    uint8_t& cell = FBoard.RowBits[row][bit];
    cell = static_cast<uint8_t>(1 - cell);
    DrawBoard();
    FListener.CellToggled(row, bit);
    CheckRow(row, bit);
}

void TGameEngine::CheckRow(int32_t row, int32_t cell)
{
    if (BitsToNumber(FBoard.RowBits[row]) == FBoard.RowTarget[row]) {
        StartRemoval(FBoard.RowTarget[row]);
        return;
    }
    // Only the cell just changed is judged, so a wrong one is fined when set, and clearing it
    // costs nothing.
    if (WrongOne(FBoard, row, cell))
        AddScore(WrongBitPenalty);
}

void TGameEngine::StartRemoval(int32_t target)
{
    SweepRemovals();
    TRemoval& removal = FRemovals.emplace_back();
    TTimer& timer = removal.Timer;
    // ApplyPause only reaches removals already in the list, so one begun during a pause must be
    // stopped here.
    if (FPaused)
        timer.Pause();
    timer.SetInterval(FirstStageMs);
    removal.Target = target;
    // The timer is enabled from construction but cannot run without a handler, so the countdown
    // begins here, with interval and target already in place.
    timer.SetOnTimer(TNotifyEvent::Of(this, &TGameEngine::RemoveTimerTimer));
}

void TGameEngine::RemoveTimerTimer(TObject* Sender)
{
    TRemoval& removal = RemovalOf(Sender);
    TTimer& timer = removal.Timer;
    timer.SetEnabled(false);
    const int32_t row = FBoard.GameOver ? -1 : FindRowByTarget(FBoard, removal.Target);
    if (row < 0) {
        removal.Done = true;
        return;
    }
    // ToggleCell ignores a row that is not active, so the solved bits stay as they are until the
    // row leaves.
    if (FBoard.RowKind[row] == RowActive)
        FBoard.RowKind[row] = RowSolved;
    int32_t points = 0;
    {
        // A fault before the row is counted ends this removal.
        ScopeGuard endRemoval([&] { removal.Done = true; });
        // At level 3 this is 100 + 10 * 3 = 130.
        points = CheckedAdd(100, CheckedMul(10, FLevel));
        AddScore(points);
        FPendingRemovals = CheckedAdd(FPendingRemovals, 1);
        endRemoval.Dismiss();
    }
    // Once counted, the second stage must run, or a due row would wait for it for ever; unless a new game
    // began meanwhile, which cancelled this removal.
    ScopeGuard armSecondStage([&] {
        if (removal.Done)
            return;
        timer.SetInterval(SecondStageMs);
        timer.SetEnabled(true);
        timer.SetOnTimer(TNotifyEvent::Of(this, &TGameEngine::RemoveTimer2Timer));
    });
    DrawBoard();
    FListener.RowSolved(row, points);
}

void TGameEngine::RemoveTimer2Timer(TObject* Sender)
{
    TRemoval& removal = RemovalOf(Sender);
    ScopeGuard done([&] { removal.Done = true; });
    removal.Timer.SetEnabled(false);
    // Must come before RemoveRow, which may call SpawnRow: a count still above zero would put the
    // new row off.
    FPendingRemovals = CheckedSub(FPendingRemovals, 1);
    const int32_t row = FindRowByTarget(FBoard, removal.Target);
    if (row >= 0)
        RemoveRow(row);
}

void TGameEngine::RemoveRow(int32_t row)
{
    if (FBoard.GameOver)
        return;
    // Removing row 2 copies rows 3, 4 and 5 into 2, 3 and 4, bottom first so that none is
    // overwritten before it is copied.
    for (int32_t p = row; p <= BoardRows - 2; ++p) {
        FBoard.RowTarget[p] = FBoard.RowTarget[p + 1];
        FBoard.RowBits[p] = FBoard.RowBits[p + 1];
        FBoard.RowKind[p] = FBoard.RowKind[p + 1];
    }
    FBoard.RowKind[BoardRows - 1] = RowEmpty;
    FRowCount = CheckedSub(FRowCount, 1);
    FSolvedInLevel = CheckedAdd(FSolvedInLevel, 1);
    // Comes before the spawn below, so that a row placed there is already drawn for the new level.
    if (FSolvedInLevel >= RowsPerLevel)
        NextLevel();
    if (FRowCount == 0)
        SpawnRow();
    else
        DrawBoard();
}

void TGameEngine::NextLevel()
{
    // At MaxLevel the level stays put, yet the count restarts and LevelChanged is still sent.
    const bool rises = FLevel < MaxLevel;
    if (rises)
        FLevel = CheckedAdd(FLevel, 1);
    FSolvedInLevel = 0;
    FListener.LevelChanged(FLevel);
    if (rises)
        FListener.LevelRose(FLevel);
}

void TGameEngine::AddScore(int32_t delta)
{
    // The score may go below zero: a fine at 0 leaves -50.
    FScore = CheckedAdd(FScore, delta);
    FListener.ScoreChanged(FScore);
    // Practice is no record, not even the run's own.
    if (FScore > FBestScore && FOptions.Kind == TGameKind::Record)
        FBestScore = FScore;
}

TGameEngine::TRemoval& TGameEngine::RemovalOf(TObject* sender)
{
    // The timer's address identifies its removal, which works because std::list never moves its
    // elements.
    for (TRemoval& removal : FRemovals)
        if (&removal.Timer == sender)
            return removal;
    throw ERangeError();
}

void TGameEngine::SweepRemovals()
{
    // Ended removals are kept until here, as none may be destroyed from inside its own tick.
    FRemovals.remove_if([](const TRemoval& removal) { return removal.Done && !removal.Timer.Ticking(); });
}
