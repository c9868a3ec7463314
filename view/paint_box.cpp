// TPaintBox. A press grabs the pointer in Qt, so the release after it arrives here even outside the box.
#include "view/paint_box.h"

#include <QMouseEvent>
#include <QPainter>

#include "core/errors.h"
#include "core/fault_points.h"

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::paintEvent(QPaintEvent* /*event*/)
{
    const TReportsAfterThisEvent afterThePaint;
    QPainter painter(this);
    if (OnPaint)
        Guarded([&] {
            FaultPoint("TPaintBox.paintEvent");
            OnPaint(painter);
        });
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (!OnMouseUp)
        return;
    const QPoint at = event->position().toPoint();
    Guarded([&] { OnMouseUp(event->button(), at.x(), at.y()); });
}
