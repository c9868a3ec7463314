// The board of one game: six rows of eight cells, the targets handed out, and the conversions everyone shares.
#pragma once

#include <bitset>
#include <cstdint>

#include "base/checked.h"

enum : uint8_t {
    RowEmpty = 0,
    RowActive = 2,
    RowSolved = 4,
};

constexpr int32_t BoardRows = 6;
constexpr int32_t RowCells = 8;

// Eight cells, cell k standing for the bit 2^k.
using TRowBits = TCheckedArray<uint8_t, RowCells>;

// A set of 0..255 whose membership tests are bounds-checked.
class TNumberSet {
public:
    bool Contains(int32_t n) const { return FBits.test(Index(n)); }
    void Include(int32_t n) { FBits.set(Index(n)); }
    void Clear() { FBits.reset(); }
    int32_t Count() const { return static_cast<int32_t>(FBits.count()); }

private:
    static std::size_t Index(int32_t n)
    {
        if (n < 0 || n > 255)
            throw ERangeError();
        return static_cast<std::size_t>(n);
    }
    std::bitset<256> FBits;
};

// Row 0 is the bottom one; all zero is the board at program start.
struct TBoard {
    TCheckedArray<uint8_t, BoardRows> RowKind{};
    TCheckedArray<TRowBits, BoardRows> RowBits{};
    TCheckedArray<int32_t, BoardRows> RowTarget{};
    TNumberSet UsedNumbers;
    bool GameOver = false;
};

// The sum of cell k * 2^k.
int32_t BitsToNumber(TRowBits bits);
// Cell k receives bit k of the value; bits above 7 are dropped.
void NumberToBits(int32_t value, TRowBits& bits);
// The number of members of the set.
int32_t CountUsed(TNumberSet set);
// The lowest occupied row with this target, or -1.
int32_t FindRowByTarget(const TBoard& board, int32_t value);
// The lowest row of this kind, or -1.
int32_t LowestRowOfKind(const TBoard& board, uint8_t kind);
// Whether the cell of an active row holds a 1 where the row's target has a 0.
bool WrongOne(const TBoard& board, int32_t row, int32_t bit);
