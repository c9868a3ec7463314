// Pointer input over the renderer's geometry.
#include "view/pointer_input.h"

#include "engine/board.h"

TCellHit CellAt(const TCellGeometry& cells, int paintBoxHeight, int x, int y)
{
    // C++ division truncates toward zero, so a release just outside the edge still lands on the edge cell.
    // Wide arithmetic: no position the window system reports, however far off, can overflow.
    const int64_t row = (int64_t{paintBoxHeight} - y) / (int64_t{cells.CellHeight} + BoardGap);
    const int64_t column = (int64_t{x} - TargetRightEdge) / (int64_t{cells.CellWidth} + BoardGap);
    const int64_t bit = RowCells - 1 - column;
    if (row < 0 || row >= BoardRows || bit < 0 || bit >= RowCells)
        return {};
    return {static_cast<int32_t>(row), static_cast<int32_t>(bit)};
}
