// Where the board's cells lie, in logical pixels: what the renderer drew, and what the pointer and the screen
// reader map positions with.
#pragma once

#include <cstdint>

// Board geometry shared by the renderer, the pointer input and the accessible board.
constexpr int BoardGap = 3;
constexpr int TargetRightEdge = 77;
constexpr int FirstColumnLeft = 80;
constexpr int NumberTopOffset = 15;

// The size of a cell tile as the renderer last drew it; zero before the first frame.
struct TCellGeometry {
    int32_t CellWidth = 0;
    int32_t CellHeight = 0;
};
