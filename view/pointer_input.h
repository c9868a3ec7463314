// Maps a button release on the board onto one cell of an active row and plays it.
#pragma once

#include <cstdint>

class TGameEngine;

struct TCellHit {
    int32_t Row = -1;
    int32_t Bit = -1;
};

// The row and bit under a release, with division truncated toward zero; Row -1 when off the board.
TCellHit CellAt(int paintBoxHeight, int x, int y);

// Toggles one cell of an active row, redraws, and lets the engine judge the row; nothing while paused or
// after the game's end.
void ToggleCell(TGameEngine& game, int32_t row, int32_t bit);

// Toggles the cell under the release, redraws, and lets the engine judge the row.
void PaintBox1MouseUp(TGameEngine& game, int paintBoxHeight, int x, int y);
