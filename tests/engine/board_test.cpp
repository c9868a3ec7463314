// The board's conversions and the row lookup.
#include <gtest/gtest.h>

#include "engine/board.h"

namespace {

// The first value goes to bit 0, so a list reads in the reverse of a written binary number: {1, 0,
// 1, 0, 0, 1, 0, 0} is 1 + 4 + 32 = 37.
TRowBits Cells(std::initializer_list<int> lowBitFirst)
{
    TRowBits bits;
    int k = 0;
    for (int v : lowBitFirst)
        bits[k++] = static_cast<uint8_t>(v);
    return bits;
}

TEST(Conversions, BitsToNumberAndBack)
{
    struct Case {
        TRowBits bits;
        int32_t value;
    };
    const Case cases[] = {
        {Cells({1, 0, 1, 0, 0, 1, 0, 0}), 37},
        {Cells({0, 0, 0, 0, 0, 0, 0, 0}), 0},
        {Cells({1, 1, 1, 1, 1, 1, 1, 1}), 255},
        {Cells({0, 1, 1, 1, 1, 1, 1, 1}), 254},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BitsToNumber(c.bits), c.value);
        TRowBits back;
        NumberToBits(c.value, back);
        EXPECT_EQ(back, c.bits) << c.value;
    }
    // Going through the whole byte range shows that the two conversions undo each other, beyond
    // the chosen cases.
    for (int32_t v = 0; v <= 255; ++v) {
        TRowBits bits;
        NumberToBits(v, bits);
        ASSERT_EQ(BitsToNumber(bits), v);
    }
}

TEST(Conversions, NumberToBitsDropsHighBits)
{
    TRowBits bits;
    NumberToBits(256 + 37, bits);
    EXPECT_EQ(BitsToNumber(bits), 37);
}

TEST(Conversions, CountUsed)
{
    TNumberSet set;
    EXPECT_EQ(CountUsed(set), 0);
    for (int32_t n = 1; n <= 128; n *= 2)
        set.Include(n);
    EXPECT_EQ(CountUsed(set), 8);
    // The eight powers of two go in a second time here and still count once: 8 + 248 new ones =
    // 256.
    for (int32_t n = 0; n <= 255; ++n)
        set.Include(n);
    EXPECT_EQ(CountUsed(set), 256);
    EXPECT_THROW(set.Include(256), ERangeError);
    EXPECT_THROW(set.Contains(-1), ERangeError);
}

TEST(Conversions, FindRowByTarget)
{
    TBoard board;
    board.RowTarget[0] = 16; // stale target of an empty row
    // Row 0 holds 16 but is empty, so even 16 is not found: the kind of a row counts as well as
    // its target.
    for (int32_t v = 0; v <= 255; ++v)
        ASSERT_EQ(FindRowByTarget(board, v), -1);
    board.RowKind[0] = RowActive;
    board.RowKind[1] = RowSolved;
    board.RowKind[2] = RowActive;
    board.RowTarget[1] = 3;
    board.RowTarget[2] = 16;
    // Rows 0 and 2 both hold 16, and the lower index wins. A solved row is found like an active
    // one.
    EXPECT_EQ(FindRowByTarget(board, 16), 0);
    EXPECT_EQ(FindRowByTarget(board, 3), 1);
    board.RowKind[0] = RowEmpty;
    EXPECT_EQ(FindRowByTarget(board, 16), 2);
}

TEST(Conversions, ArraysAreBoundsChecked)
{
    TBoard board;
    // The rows are 0 to 5, so 6 is the first index past the end.
    EXPECT_THROW(board.RowKind[6], ERangeError);
    EXPECT_THROW(board.RowBits[0][-1], ERangeError);
    EXPECT_THROW(board.RowTarget[-1], ERangeError);
}

} // namespace
