// The flat button: its hover and press states, and the bevel and picture it paints for them.
#include "ui/speed_button.h"

#include <QPainter>
#include <QStyleOptionToolButton>

#include "ui/bevel.h"

namespace {

const QColor BevelLight(0x80, 0x80, 0x80);
const QColor BevelDark(0x20, 0x20, 0x20);

} // namespace

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(true);
}

void TSpeedButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // Raised under the pointer, sunk while held there; held but dragged away, it lies flat again.
    if (option.state & QStyle::State_MouseOver) {
        if (option.state & QStyle::State_Sunken)
            DrawBevel(painter, rect(), BevelDark, BevelLight);
        else
            DrawBevel(painter, rect(), BevelLight, BevelDark);
        option.rect.adjust(1, 1, -1, -1); // the picture centres in what the bevel leaves
    }
    style()->drawControl(QStyle::CE_ToolButtonLabel, &option, &painter, this);
}
