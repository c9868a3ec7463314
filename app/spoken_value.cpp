// SpeakValueMeaning: a notice under the box's window, said after the value's own change is told.
#include "app/spoken_value.h"

#include <QPointer>
#include <QSpinBox>
#include <QTimer>
#include <utility>

#include "core/errors.h"
#include "view/spoken_notices.h"

namespace {

// Orca reads a notice of a dialog with the dialog's whole context before it: the notices are those of the window
// the dialog stands over, a frame, as the game's own are.
TSpokenNotices& NoticesFor(QWidget& box)
{
    QWidget* home = box.window();
    while (home->windowType() == Qt::Dialog && home->parentWidget())
        home = home->parentWidget()->window();
    if (auto* notices = home->findChild<TSpokenNotices*>(QString(), Qt::FindDirectChildrenOnly))
        return *notices;
    return *new TSpokenNotices(*home);
}

} // namespace

void SpeakValueMeaning(QSpinBox& box, std::function<QString(int)> meaning)
{
    TSpokenNotices* notices = &NoticesFor(box);
    // Enter on the box tells its value again, unchanged.
    QObject::connect(&box, &QSpinBox::valueChanged, notices,
                     [notices, meaning = std::move(meaning), &box, told = box.value()](int value) mutable {
        const bool changed = std::exchange(told, value) != value;
        if (!changed || !box.hasFocus())
            return;
        // The box tells its new value after this signal: the meaning follows it.
        QTimer::singleShot(0, notices, [notices, text = meaning(value)] { Guarded([&] { notices->Say(text); }); });
    });
}
