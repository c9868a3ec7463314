// Adding a row: wait for removals, take the lowest free place, draw a target by level.
#include "engine/board.h"
#include "engine/game_engine.h"
#include "engine/level_table.h"
#include "engine/random.h"
#include "core/clock.h"

namespace {

// Handled at least this often while a solved row waits to leave the board.
constexpr int RemovalWaitSliceMs = 100;

int32_t LowestEmptyRow()
{
    for (int32_t row = 0; row < BoardRows; ++row)
        if (RowKind[row] == RowEmpty)
            return row;
    return -1;
}

} // namespace

void TGameEngine::SpawnRow()
{
    const TTimerHold hold(AddTimer);
    const uint32_t game = FGameNumber;
    WaitForRemovals();
    if (game != FGameNumber)
        return; // another game began during the wait and has its own first row
    const int32_t row = LowestEmptyRow();
    if (row < 0) {
        // A practice board that is full only waits: the next tick tries again.
        if (FOptions.Kind == TGameKind::Record)
            EndGame();
        return;
    }
    RowKind[row] = RowActive;
    DrawTarget(row);
    UsedNumbers.Include(RowTarget[row]);
    RowBits[row] = {};
    FRowCount = CheckedAdd(FRowCount, 1);
    DrawBoard();
}

void TGameEngine::WaitForRemovals()
{
    while (FPendingRemovals > 0)
        TheClock().WaitForEvents(RemovalWaitSliceMs);
}

void TGameEngine::DrawTarget(int32_t row)
{
    TRowBits& bits = RowBits[row];
    int32_t rejected = 0;
    for (;;) {
        bits = {};
        const int32_t ones = OnesForLevel(FLevel);
        for (int32_t set = 0; set < ones;) {
            uint8_t& cell = bits[Random(RowCells)];
            if (cell == 0) {
                cell = 1;
                ++set;
            }
        }
        RowTarget[row] = BitsToNumber(bits);
        if (TargetAcceptable(RowTarget[row]))
            return;
        if (++rejected == 2) {
            RebuildUsedNumbers(row);
            rejected = 0;
        }
    }
}

bool TGameEngine::TargetAcceptable(int32_t target) const
{
    // Level 0 has only eight targets; once all are handed out, repeats are allowed.
    return !UsedNumbers.Contains(target) || (FLevel == 0 && CountUsed(UsedNumbers) == 8);
}

void TGameEngine::RebuildUsedNumbers(int32_t newRow)
{
    UsedNumbers.Clear();
    for (int32_t k = 0; k < BoardRows; ++k)
        if (k != newRow && RowKind[k] != RowEmpty)
            UsedNumbers.Include(RowTarget[k]);
}
