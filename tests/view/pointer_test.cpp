// Pointer input: the hit areas of the board and what a release does to the model.
#include <gtest/gtest.h>

#include <climits>

#include "engine/board.h"
#include "tests/view/view_fixture.h"
#include "view/pointer_input.h"

namespace {

// The cells as the renderer draws the game's tiles.
constexpr TCellGeometry Tiles{50, 62};

TEST(HitAreas, ReleasePositionsMapToCells)
{
    struct Case {
        int x, y;
        int32_t row, bit;
    };
    const Case cases[] = {
        {100, 7, 5, 7},    {100, 71, 5, 7},   {100, 72, 4, 7},   {100, 6, -1, -1}, {100, 0, -1, -1},
        {100, -40, -1, -1}, {100, 331, 1, 7}, {100, 332, 0, 7},  {100, 396, 0, 7}, {100, 460, 0, 7},
        {100, 461, -1, -1}, {25, 350, 0, 7},  {24, 350, -1, -1}, {-3, 350, -1, -1}, {129, 350, 0, 7},
        {130, 350, 0, 6},  {447, 350, 0, 1},  {448, 350, 0, 0},  {500, 350, 0, 0}, {501, 350, -1, -1},
        {2000, 350, -1, -1}, {100, 267, 1, 7}, {100, 266, 2, 7},
        {INT_MIN, INT_MAX, -1, -1}, {INT_MAX, INT_MIN, -1, -1},
    };
    for (const Case& c : cases) {
        const TCellHit hit = CellAt(Tiles, 396, c.x, c.y);
        EXPECT_EQ(hit.Row, c.row) << c.x << "," << c.y;
        EXPECT_EQ(hit.Row < 0 ? -1 : hit.Bit, c.bit) << c.x << "," << c.y;
    }
}

class PointerTest : public ViewTest {
protected:
    // As the main window takes a release on the board.
    void Release(int x, int y)
    {
        const TCellHit hit = CellAt(Tiles, 396, x, y);
        if (hit.Row >= 0)
            game.ToggleCell(hit.Row, hit.Bit, now);
    }
};

TEST_F(PointerTest, ReleaseTogglesRedrawsThenJudges)
{
    PlaceRow(0, 4);
    const int draws = Draws;
    Release(80 + 7 * 53 + 10, 350); // bit 0, which 4 lacks
    EXPECT_EQ(RowBits[0][0], 1);
    EXPECT_EQ(Draws, draws + 1);
    EXPECT_EQ(game.Score(), -50);
    Release(80 + 7 * 53 + 10, 350);
    EXPECT_EQ(RowBits[0][0], 0);
    Release(80 + 5 * 53 + 10, 350); // bit 2 solves the row
    Advance(1);
    EXPECT_EQ(RowKind[0], RowSolved);
}

TEST_F(PointerTest, ReleasesThatChangeNothing)
{
    PlaceRow(0, 4, RowSolved);
    PlaceRow(1, 8);
    const int draws = Draws;
    Release(100, 350); // solved row
    Release(100, 200); // empty row 2
    Release(10, 300);  // left of the board
    EXPECT_EQ(BitsToNumber(RowBits[0]), 0);
    EXPECT_EQ(BitsToNumber(RowBits[1]), 0);
    EXPECT_EQ(Draws, draws);
    EXPECT_EQ(game.Score(), 0);

    TGameEngine ended;
    EndAGame(ended);
    const TCellHit hit = CellAt(Tiles, 396, 100, 300);
    ended.ToggleCell(hit.Row, hit.Bit, 1000); // row 1, but the game has ended
    EXPECT_EQ(BitsToNumber(ended.Board().RowBits[1]), 0);
}

TEST_F(PointerTest, TopPixelLineOfATileBelongsToTheRowAbove)
{
    PlaceRow(0, 1);
    PlaceRow(1, 2);
    Release(100, 331); // top line of row 0's tile
    EXPECT_EQ(RowBits[1][7], 1);
    EXPECT_EQ(RowBits[0][7], 0);
}

} // namespace
