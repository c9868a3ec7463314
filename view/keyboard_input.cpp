// Keys onto the board: the meaning of each key, the selected row, and when its frame shows.
#include "view/keyboard_input.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <utility>

#include "engine/board.h"
#include "engine/game_engine.h"
#include "view/pointer_input.h"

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

int32_t LowestActiveRow()
{
    for (int32_t row = 0; row < BoardRows; ++row)
        if (RowKind[row] == RowActive)
            return row;
    return -1;
}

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

int32_t TRowSelection::Row()
{
    // Rows only ever move down, so the selected row is at or below the place it was last seen.
    for (int32_t row = std::min(FRow, BoardRows - 1); row >= 0; --row)
        if (RowKind[row] == RowActive && RowTarget[row] == FTarget) {
            FRow = row;
            return row;
        }
    Select(LowestActiveRow());
    return FRow;
}

void TRowSelection::Select(int32_t row)
{
    FRow = row;
    FTarget = row < 0 ? 0 : RowTarget[row];
}

void TRowSelection::MoveUp()
{
    for (int32_t row = Row() + 1; row < BoardRows; ++row)
        if (RowKind[row] == RowActive)
            return Select(row);
}

void TRowSelection::MoveDown()
{
    for (int32_t row = Row() - 1; row >= 0; --row)
        if (RowKind[row] == RowActive)
            return Select(row);
}

void TKeyboardInput::BoardKey(TGameEngine& game, const TKeyMeaning& key)
{
    const bool boardKey = key.Command == TKeyCommand::ToggleBit || key.Command == TKeyCommand::SelectAbove ||
                          key.Command == TKeyCommand::SelectBelow;
    if (!boardKey || GameOver || game.Paused())
        return;
    const int32_t row = FSelection.Row();
    if (row < 0)
        return;
    FFrameShown = true;
    if (key.Command == TKeyCommand::ToggleBit) {
        ToggleCell(game, row, key.Bit); // redraws, with the frame
        return;
    }
    if (key.Command == TKeyCommand::SelectAbove)
        FSelection.MoveUp();
    else
        FSelection.MoveDown();
    game.DrawBoard();
}

bool TKeyboardInput::HideFrame() { return std::exchange(FFrameShown, false); }

int32_t TKeyboardInput::FramedRow()
{
    const int32_t row = FSelection.Row();
    return FFrameShown ? row : -1;
}
