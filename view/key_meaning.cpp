// What each key means, in either keyboard layout.
#include "view/key_meaning.h"

#include <QApplication>
#include <QKeyEvent>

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
constexpr TLetterKey KeyI{Qt::Key_I, 0x0428};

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
        if (KeyI.Is(key))
            return {TKeyCommand::Progress};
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
