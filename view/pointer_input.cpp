// Pointer input over the renderer's geometry.
#include "view/pointer_input.h"

#include "engine/board.h"
#include "engine/game_engine.h"
#include "view/board_renderer.h"

TCellHit CellAt(int paintBoxHeight, int x, int y)
{
    // C++ division truncates toward zero, so a release just outside the edge still lands on the edge cell.
    // Wide arithmetic: no position the window system reports, however far off, can overflow.
    const int64_t row = (int64_t{paintBoxHeight} - y) / (int64_t{CellHeight} + BoardGap);
    const int64_t column = (int64_t{x} - TargetRightEdge) / (int64_t{CellWidth} + BoardGap);
    const int64_t bit = RowCells - 1 - column;
    if (row < 0 || row >= BoardRows || bit < 0 || bit >= RowCells)
        return {};
    return {static_cast<int32_t>(row), static_cast<int32_t>(bit)};
}

void ToggleCell(TGameEngine& game, int32_t row, int32_t bit)
{
    if (GameOver || game.Paused() || RowKind[row] != RowActive)
        return;
    uint8_t& cell = RowBits[row][bit];
    cell = static_cast<uint8_t>(1 - cell);
    game.DrawBoard();
    game.CheckRow(row, bit);
}

void PaintBox1MouseUp(TGameEngine& game, int paintBoxHeight, int x, int y)
{
    const TCellHit hit = CellAt(paintBoxHeight, x, y);
    if (hit.Row >= 0)
        ToggleCell(game, hit.Row, hit.Bit);
}
