// A spin box whose each new value a screen reader hears with what it means. Orca 43 drops a changed description
// from Qt 6.4 (it gets the object, not the words), and reads a description only when the box gets the focus.
#pragma once

#include <QString>
#include <functional>

class QSpinBox;

// After Orca has said the new value, a notice says what it means; only while the box has the focus. The box's
// window stands over its parent window, which says the notices.
void SpeakValueMeaning(QSpinBox& box, std::function<QString(int)> meaning);
