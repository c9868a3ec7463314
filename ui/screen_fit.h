// Keeping a window on its screen: it stands where it was put while it fits there, and is moved inside the
// screen's available area when it would not, at any scale or screen size.
#pragma once

#include <QPoint>
#include <QRect>

class QScreen;
class QWidget;

// Moves the window's frame to the middle of the screen.
void CentreOnScreen(QWidget& window, const QScreen& screen);

// Where the frame's top-left corner goes: unchanged when the whole frame lies inside the area; otherwise centred
// in it, except that a frame taller than the area keeps its bottom inside, where new rows arrive.
QPoint FittedFramePlace(const QRect& frame, const QRect& area);

// Moves the window, as it is about to show, inside its screen's available area when it does not fit where it
// stands. Its frame is known only once a window manager has drawn it: it looks once more then.
void KeepInsideScreen(QWidget& window);
