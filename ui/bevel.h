// A bevel of one pixel round a rectangle, as the panels and the flat buttons draw it.
#pragma once

class QColor;
class QPainter;
class QRect;

// Every edge runs the whole length; the upper and left ones are drawn last and so own the corners they share.
void DrawBevel(QPainter& painter, const QRect& rect, const QColor& upperLeft, const QColor& lowerRight);
