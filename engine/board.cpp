// Board state and its conversions.
#include "engine/board.h"

TCheckedArray<uint8_t, BoardRows> RowKind;
TCheckedArray<TRowBits, BoardRows> RowBits;
TCheckedArray<int32_t, BoardRows> RowTarget;
TNumberSet UsedNumbers;
bool GameOver = false;
int32_t CellWidth = 0;
int32_t CellHeight = 0;

int32_t BitsToNumber(TRowBits bits)
{
    int32_t value = 0;
    for (int k = RowCells - 1; k >= 0; --k)
        value = CheckedAdd(CheckedMul(value, 2), bits[k]);
    return value;
}

void NumberToBits(int32_t value, TRowBits& bits)
{
    for (int k = 0; k < RowCells; ++k) {
        bits[k] = static_cast<uint8_t>(value % 2 != 0);
        value /= 2;
    }
}

int32_t CountUsed(TNumberSet set) { return set.Count(); }

int32_t FindRowByTarget(int32_t value)
{
    for (int32_t row = 0; row < BoardRows; ++row)
        if (RowKind[row] != RowEmpty && RowTarget[row] == value)
            return row;
    return -1;
}

void ResetBoardState()
{
    RowKind = {};
    RowBits = {};
    RowTarget = {};
    UsedNumbers.Clear();
    GameOver = false;
    CellWidth = 0;
    CellHeight = 0;
}
