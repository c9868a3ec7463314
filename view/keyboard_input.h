// Playing from the keyboard: digit keys toggle the bits of the selected row, the arrows move the selection.
#pragma once

#include <Qt>
#include <cstdint>

#include "engine/countdown.h"
#include "view/key_meaning.h"

class TGameEngine;
struct TBoard;

// The row the keys play. It stays with its row while rows below it leave, and falls back to the lowest
// active row when its row is solved or gone.
class TRowSelection {
public:
    // The selected row as the board stands now; -1 when no row is active.
    int32_t Row(const TBoard& board);
    // To the next active row above or below; at the top or the bottom it stays.
    void MoveUp(const TBoard& board);
    void MoveDown(const TBoard& board);

private:
    void Select(const TBoard& board, int32_t row);

    int32_t FRow = -1;
    int32_t FTarget = 0;
};

class TKeyboardInput {
public:
    // Plays a digit through the same toggle as a click, or moves the selection, and shows the frame.
    // Nothing while paused, after the game's end, or without an active row; other keys are the window's.
    // True when only the selection or its frame changed, which the window then shows.
    bool BoardKey(TGameEngine& game, const TKeyMeaning& key, TMs now);
    // A mouse click hides the frame until the next board key; true when it was showing.
    bool HideFrame();
    // The row that gets the frame, or -1; call it on every redraw, so the selection follows the board.
    int32_t FramedRow(const TBoard& board);
    // The row the keys play, framed or not, or -1.
    int32_t SelectedRow(const TBoard& board) { return FSelection.Row(board); }

private:
    TRowSelection FSelection;
    bool FFrameShown = false;
};
