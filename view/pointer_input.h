// Maps a button release on the board onto one cell, over the cells as the renderer drew them.
#pragma once

#include <cstdint>

#include "view/cell_geometry.h"

struct TCellHit {
    int32_t Row = -1;
    int32_t Bit = -1;
};

// The row and bit under a release, with division truncated toward zero; Row -1 when off the board.
TCellHit CellAt(const TCellGeometry& cells, int paintBoxHeight, int x, int y);
