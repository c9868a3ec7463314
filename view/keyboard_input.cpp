// Keys onto the board: the meaning of each key, the selected row, and when its frame shows.
#include "view/keyboard_input.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <utility>

#include "engine/board.h"
#include "engine/game_engine.h"

namespace {

// A letter key as the Latin and the Russian layouts name it.
struct TLetterKey {
    int Latin;
    int Russian;
    bool Is(int key) const { return key == Latin || key == Russian; }
};

constexpr TLetterKey KeyP{Qt::Key_P, 0x0417};
constexpr TLetterKey KeyH{Qt::Key_H, 0x0420};
constexpr TLetterKey KeyQ{Qt::Key_Q, 0x0419};
constexpr TLetterKey KeyN{Qt::Key_N, 0x0422};

} // namespace

TKeyMeaning KeyMeaning(int key, Qt::KeyboardModifiers modifiers)
{
    // Shift is left out: with Num Lock off, Shift is what makes the keypad give digits.
    const Qt::KeyboardModifiers chord = modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (chord == Qt::ControlModifier) {
        if (KeyH.Is(key))
            return {TKeyCommand::Records};
        if (KeyQ.Is(key))
            return {TKeyCommand::Close};
        if (KeyN.Is(key))
            return {TKeyCommand::NewGame};
        return {};
    }
    if (chord != Qt::NoModifier)
        return {};
    if (key >= Qt::Key_1 && key <= Qt::Key_8)
        return {TKeyCommand::ToggleBit, static_cast<int32_t>(Qt::Key_8 - key)};
    if (key == Qt::Key_Up)
        return {TKeyCommand::SelectAbove};
    if (key == Qt::Key_Down)
        return {TKeyCommand::SelectBelow};
    if (key == Qt::Key_Pause || KeyP.Is(key))
        return {TKeyCommand::Pause};
    if (key == Qt::Key_F1)
        return {TKeyCommand::Rules};
    if (key == Qt::Key_F2)
        return {TKeyCommand::NewGame};
    return {};
}

TKeyMeaning KeyOfEvent(const QKeyEvent& event)
{
    const TKeyMeaning meaning = KeyMeaning(event.key(), event.modifiers());
    const bool repeats = meaning.Command == TKeyCommand::SelectAbove || meaning.Command == TKeyCommand::SelectBelow;
    if ((event.isAutoRepeat() && !repeats) || QApplication::activeModalWidget())
        return {};
    return meaning;
}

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
    FTarget = row < 0 ? 0 : board.RowTarget[row];
}

void TRowSelection::MoveUp(const TBoard& board)
{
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
    const int32_t row = FSelection.Row(board);
    return FFrameShown ? row : -1;
}
