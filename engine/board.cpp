// The board's conversions.
#include "engine/board.h"

// Converts between a row's cells and its number, cell 0 being the lowest bit, and answers
// questions about the board by scanning rows upward from the bottom, with -1 when none matches.
int32_t BitsToNumber(TRowBits bits)
{
    int32_t value = 0;
    // Runs from the highest cell down, doubling as it goes: cells 2 and 0 set give 1, then 2, then
    // 5.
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

int32_t FindRowByTarget(const TBoard& board, int32_t value)
{
    // The kind must be tested too, since RemoveRow empties the top row by its kind alone and
    // leaves the old target in it.
    for (int32_t row = 0; row < BoardRows; ++row)
        if (board.RowKind[row] != RowEmpty && board.RowTarget[row] == value)
            return row;
    return -1;
}

int32_t LowestRowOfKind(const TBoard& board, uint8_t kind)
{
    for (int32_t row = 0; row < BoardRows; ++row)
        if (board.RowKind[row] == kind)
            return row;
    return -1;
}

bool WrongOne(const TBoard& board, int32_t row, int32_t bit)
{
    return board.RowKind[row] == RowActive && board.RowBits[row][bit] == 1 &&
           ((board.RowTarget[row] >> bit) & 1) == 0;
}
