// Keys onto the board: the selected row, and when its frame shows.
#include "view/keyboard_input.h"

#include <algorithm>
#include <utility>

#include "engine/board.h"
#include "engine/game_engine.h"

// Searches from the last seen place downwards for the remembered target, so of two active rows
// with equal targets the higher one wins. Last seen at 5 and now at 3, the row is found after
// trying 5 and 4.
int32_t TRowSelection::Row(const TBoard& board)
{
    // Rows only ever move down, so the selected row is at or below the place it was last seen.
    for (int32_t row = std::min(FRow, BoardRows - 1); row >= 0; --row)
        if (board.RowKind[row] == RowActive && board.RowTarget[row] == FTarget) {
            FRow = row;
            return row;
        }
    Select(board, LowestRowOfKind(board, RowActive));
    return FRow;
}

void TRowSelection::Select(const TBoard& board, int32_t row)
{
    FRow = row;
    // A negative row means no selection and must not index the board.
    FTarget = row < 0 ? 0 : board.RowTarget[row];
}

void TRowSelection::MoveUp(const TBoard& board)
{
    // Row first catches up with rows that have moved; with no active row above, the selection
    // stays put.
    for (int32_t row = Row(board) + 1; row < BoardRows; ++row)
        if (board.RowKind[row] == RowActive)
            return Select(board, row);
}

void TRowSelection::MoveDown(const TBoard& board)
{
    for (int32_t row = Row(board) - 1; row >= 0; --row)
        if (board.RowKind[row] == RowActive)
            return Select(board, row);
}

bool TKeyboardInput::BoardKey(TGameEngine& game, const TKeyMeaning& key, TMs now)
{
    const bool boardKey = key.Command == TKeyCommand::ToggleBit || key.Command == TKeyCommand::SelectAbove ||
                          key.Command == TKeyCommand::SelectBelow;
    if (!boardKey || game.GameOver() || game.Paused())
        return false;
    const TBoard& board = game.Board();
    const int32_t row = FSelection.Row(board);
    if (row < 0)
        return false;
    // Set before the toggle, because the redraw inside ToggleCell asks FramedRow for the frame.
    FFrameShown = true;
    if (key.Command == TKeyCommand::ToggleBit) {
        game.ToggleCell(row, key.Bit, now); // redraws, with the frame
        return false;
    }
    if (key.Command == TKeyCommand::SelectAbove)
        FSelection.MoveUp(board);
    else
        FSelection.MoveDown(board);
    return true;
}

bool TKeyboardInput::HideFrame() { return std::exchange(FFrameShown, false); }

int32_t TKeyboardInput::FramedRow(const TBoard& board)
{
    // Looked up even while the frame is hidden, so every draw keeps FRow in step with the falling
    // rows.
    const int32_t row = FSelection.Row(board);
    return FFrameShown ? row : -1;
}
