// DrawBevel.
#include "ui/bevel.h"

#include <QColor>
#include <QPainter>
#include <QRectF>

void DrawBevel(QPainter& painter, const QRect& rect, const QColor& upperLeft, const QColor& lowerRight)
{
    // At a fractional scale an edge covers part of a device pixel, which is blended, not rounded away.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    painter.fillRect(QRectF(x + w - 1, y, 1, h), lowerRight);
    painter.fillRect(QRectF(x, y + h - 1, w, 1), lowerRight);
    painter.fillRect(QRectF(x, y, 1, h), upperLeft);
    painter.fillRect(QRectF(x, y, w, 1), upperLeft);
    painter.restore();
}
