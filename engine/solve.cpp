// Toggling and judging rows, scoring, the two stages of a solved row's removal, and level progress.
#include <algorithm>

#include "engine/game_engine.h"
#include "engine/level_table.h"

namespace {

constexpr int32_t WrongBitPenalty = -50;
constexpr int32_t FirstStageMs = 1;
constexpr int32_t SecondStageMs = 1000;
constexpr int32_t RowsPerLevel = 6;

} // namespace

void TGameEngine::ToggleCell(int32_t row, int32_t bit, TMs now)
{
    // Serve comes before the conditions are read, so a change it makes to the row, the pause or
    // the game's end decides whether the toggle counts.
    Serve(now);
    if (!FBoard.GameOver && !FPaused && FBoard.RowKind[row] == RowActive) {
        uint8_t& cell = FBoard.RowBits[row][bit];
        cell = static_cast<uint8_t>(1 - cell);
        Tell([](TGameSubscriber& s) { s.BoardChanged(); });
        Tell([&](TGameSubscriber& s) { s.CellToggled(row, bit); });
        CheckRow(row, bit, now);
    }
    EndStep(now);
}

void TGameEngine::CheckRow(int32_t row, int32_t cell, TMs now)
{
    // A match returns before the wrong-bit test, so the toggle that solves a row costs nothing.
    if (BitsToNumber(FBoard.RowBits[row]) == FBoard.RowTarget[row]) {
        StartRemoval(row, now);
        return;
    }
    if (!WrongOne(FBoard, row, cell))
        return;
    FWrongBits = CheckedAdd(FWrongBits, 1);
    // One bit for each cell: cell 3 sets the value 8. A second mistake in that cell leaves the
    // mask alone, though FWrongBits counts it again.
    FRowWrongBits[row] = static_cast<uint8_t>(FRowWrongBits[row] | (1u << cell));
    AddScore(WrongBitPenalty);
    Tell([&](TGameSubscriber& s) { s.WrongOneSet(row, cell, -WrongBitPenalty); });
}

void TGameEngine::StartRemoval(int32_t row, TMs now)
{
    // The removal keeps the target and not the row's index, since RemoveRow may shift the row down
    // before the timer fires; the solving time and wrong bits are fixed here.
    TRemoval& removal = FRemovals.emplace_back(TRemoval{FBoard.RowTarget[row], 1,
                                                        PlayedMs(now) - FRowArrival[row], FRowWrongBits[row],
                                                        TCountdown(FStarts, FirstStageMs)});
    if (FPaused)
        removal.Timer.Pause(now);
    else
        removal.Timer.Restart(now);
}

void TGameEngine::RemoveTimerTimer(std::list<TRemoval>::iterator removal, TMs now)
{
    const int32_t row = FBoard.GameOver ? -1 : FindRowByTarget(FBoard, removal->Target);
    if (row < 0) {
        FRemovals.erase(removal);
        return;
    }
    int32_t points = 0;
    try {
        points = CheckedAdd(100, CheckedMul(10, FLevel));
        // The sum is dropped: it only makes an overflow fault here, while nothing has been changed
        // yet. At level 3 the points are 100 + 30 = 130.
        CheckedAdd(FScore, points);
        FPendingRemovals = CheckedAdd(FPendingRemovals, 1);
    } catch (...) {
        // A fault before the row is counted ends its removal.
        FRemovals.erase(removal);
        throw;
    }
    // From here ToggleCell ignores the row, and SpawnRow holds new rows back until the second
    // stage lowers FPendingRemovals.
    if (FBoard.RowKind[row] == RowActive)
        FBoard.RowKind[row] = RowSolved;
    FSolvedRows.push_back(TSolvedRow{removal->Target, removal->SolveMs, removal->WrongBits});
    // Counted, it must go on to leave, or a due row would wait for it for ever.
    removal->Stage = 2;
    removal->Timer.SetInterval(SecondStageMs, now);
    AddScore(points);
    Tell([](TGameSubscriber& s) { s.BoardChanged(); });
    Tell([&](TGameSubscriber& s) { s.RowSolved(row, points); });
}

void TGameEngine::RemoveTimer2Timer(std::list<TRemoval>::iterator removal, TMs now)
{
    // Copied first, because the erase destroys the removal it is read from.
    const int32_t target = removal->Target;
    FRemovals.erase(removal);
    // Lowered before RemoveRow, whose SpawnRow on an emptied board would otherwise wait for this
    // very row.
    FPendingRemovals = CheckedSub(FPendingRemovals, 1);
    const int32_t row = FindRowByTarget(FBoard, target);
    if (row >= 0)
        RemoveRow(row, now);
}

void TGameEngine::RemoveRow(int32_t row, TMs now)
{
    if (FBoard.GameOver)
        return;
    for (int32_t p = row; p <= BoardRows - 2; ++p) {
        FBoard.RowTarget[p] = FBoard.RowTarget[p + 1];
        FBoard.RowBits[p] = FBoard.RowBits[p + 1];
        FBoard.RowKind[p] = FBoard.RowKind[p + 1];
        FRowArrival[p] = FRowArrival[p + 1];
        FRowWrongBits[p] = FRowWrongBits[p + 1];
    }
    // The top place still holds old values; marking it empty is enough, since PlaceRow sets the
    // other fields anew.
    FBoard.RowKind[BoardRows - 1] = RowEmpty;
    FRowCount = CheckedSub(FRowCount, 1);
    FSolvedInLevel = CheckedAdd(FSolvedInLevel, 1);
    // The level may rise before SpawnRow runs, so a row for the emptied board is drawn at the new
    // level.
    if (FSolvedInLevel >= RowsPerLevel)
        NextLevel();
    if (FRowCount == 0)
        SpawnRow(now);
    else
        Tell([](TGameSubscriber& s) { s.BoardChanged(); });
}

void TGameEngine::NextLevel()
{
    const bool rises = FLevel < MaxLevel;
    if (rises)
        FLevel = CheckedAdd(FLevel, 1);
    // At MaxLevel the count starts again too and LevelChanged repeats the same level; only
    // LevelRose is left out.
    FSolvedInLevel = 0;
    Tell([&](TGameSubscriber& s) { s.LevelChanged(FLevel); });
    if (rises)
        Tell([&](TGameSubscriber& s) { s.LevelRose(FLevel); });
}

void TGameEngine::AddScore(int32_t delta)
{
    // There is no floor at zero: a wrong bit at score 20 leaves -30.
    FScore = CheckedAdd(FScore, delta);
    // Practice is no record, not even the run's own.
    if (FScore > FBestScore && FOptions.Kind == TGameKind::Record)
        FBestScore = FScore;
    Tell([&](TGameSubscriber& s) { s.ScoreChanged(FScore); });
}

std::vector<TGameEngine::TLeaving> TGameEngine::Leaving() const
{
    std::vector<TLeaving> leaving;
    for (const TRemoval& removal : FRemovals)
        leaving.push_back(TLeaving{removal.Target, removal.Stage, removal.Timer.Due()});
    return leaving;
}
