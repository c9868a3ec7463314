// Adding a row: wait for removals, take the lowest free place, draw a target by level.
#include "engine/game_engine.h"
#include "engine/level_table.h"

void TGameEngine::SpawnRow(TMs now)
{
    if (FPendingRemovals > 0) {
        // The row waits for the solved rows to leave, with the add timer held; clicks and keys go on meanwhile.
        if (SpawnDue())
            return;
        FAddTimerHold = AddTimer.Hold(now);
        FSpawnWait.SetEnabled(true, now);
        return;
    }
    PlaceRow(now);
    // The add timer stood still through the spawn: its countdown starts afresh from here.
    if (!FBoard.GameOver)
        AddTimer.Release(AddTimer.Hold(now), now);
}

void TGameEngine::SpawnWaitTimer(TMs now)
{
    if (FPendingRemovals > 0)
        return;
    FSpawnWait.SetEnabled(false, now);
    PlaceRow(now);
    if (FBoard.GameOver)
        return; // the add timer stays held until the next game
    ReleaseAddTimer(now);
    AddTimer.SetInterval(PaceForLevel(FLevel), now);
}

void TGameEngine::PlaceRow(TMs now)
{
    const int32_t row = LowestRowOfKind(FBoard, RowEmpty);
    if (row < 0) {
        // A practice board that is full only waits: the next tick tries again.
        if (FOptions.Kind == TGameKind::Record)
            EndGame(now);
        return;
    }
    FBoard.RowKind[row] = RowActive;
    DrawTarget(row);
    FBoard.UsedNumbers.Include(FBoard.RowTarget[row]);
    FBoard.RowBits[row] = {};
    FRowArrival[row] = PlayedMs(now);
    FRowWrongBits[row] = 0;
    FRowCount = CheckedAdd(FRowCount, 1);
    Tell([](TGameSubscriber& s) { s.BoardChanged(); });
    Tell([&](TGameSubscriber& s) { s.RowArrived(row); });
}

void TGameEngine::DrawTarget(int32_t row)
{
    if (FOptions.Kind == TGameKind::HardPractice)
        return DrawHardTarget(row);
    TRowBits& bits = FBoard.RowBits[row];
    int32_t rejected = 0;
    for (;;) {
        bits = {};
        const int32_t ones = OnesForLevel(FRandom, FLevel);
        for (int32_t set = 0; set < ones;) {
            uint8_t& cell = bits[FRandom.Random(RowCells)];
            if (cell == 0) {
                cell = 1;
                ++set;
            }
        }
        FBoard.RowTarget[row] = BitsToNumber(bits);
        if (TargetAcceptable(FBoard.RowTarget[row]))
            return;
        if (++rejected == 2) {
            RebuildUsedNumbers(row);
            rejected = 0;
        }
    }
}

void TGameEngine::DrawHardTarget(int32_t row)
{
    // Never a number already on the board; the level still gives the count of ones.
    TNumberSet onBoard;
    for (int32_t k = 0; k < BoardRows; ++k)
        if (k != row && FBoard.RowKind[k] != RowEmpty)
            onBoard.Include(FBoard.RowTarget[k]);
    const int32_t ones = OnesForLevel(FRandom, FLevel);
    FBoard.RowTarget[row] = ::DrawHardTarget(FHardWeights, ones, onBoard, FRandom);
}

bool TGameEngine::TargetAcceptable(int32_t target) const
{
    // Level 0 has only eight targets; once all are handed out, repeats are allowed.
    return !FBoard.UsedNumbers.Contains(target) || (FLevel == 0 && CountUsed(FBoard.UsedNumbers) == 8);
}

void TGameEngine::RebuildUsedNumbers(int32_t newRow)
{
    FBoard.UsedNumbers.Clear();
    for (int32_t k = 0; k < BoardRows; ++k)
        if (k != newRow && FBoard.RowKind[k] != RowEmpty)
            FBoard.UsedNumbers.Include(FBoard.RowTarget[k]);
}
