// What a key asks of the game: a bit of the selected row, a move of the selection, or one of the window's commands.
#pragma once

#include <Qt>
#include <cstdint>

class QKeyEvent;

enum class TKeyCommand { None, ToggleBit, SelectAbove, SelectBelow, Pause, Rules, Records, Close, NewGame, Progress };

struct TKeyMeaning {
    TKeyCommand Command = TKeyCommand::None;
    // For ToggleBit: the cell in RowBits, 7 for the key 1 (the leftmost tile) down to 0 for the key 8.
    int32_t Bit = -1;
};

// What a key asks for. Letters count by their key, so the Russian layout's letters on P, H, Q, N and I work too.
TKeyMeaning KeyMeaning(int key, Qt::KeyboardModifiers modifiers);
// The meaning of a key press on the main window: none while a modal dialog is open, and none for the
// repeats of a held key, except the arrows, so holding a digit toggles its bit once.
TKeyMeaning KeyOfEvent(const QKeyEvent& event);
