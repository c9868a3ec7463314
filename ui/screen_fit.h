// Keeping a window on its screen: drawn at a scale at which it fits, it stands where it was put while it fits there,
// and is moved inside the screen's available area when it would not, at any scale or screen size.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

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

// What a screen offers a window: its available area in device pixels, and the scale its desktop draws at by itself
// (the window manager's frame is drawn at that scale, whatever scale the game asks of Qt).
struct TScreenRoom {
    QSize Available;
    double DesktopScale = 1;
};

// Room kept for a window manager's caption and borders, in pixels at a desktop scale of 1: the frame is known only
// once the window is shown, long after the scale is fixed; this holds the usual ones (Openbox, Xfwm, KWin, Mutter).
constexpr QMargins FrameAllowance{8, 40, 8, 8};

// The largest scale, at most the one given and never below 1, at which a window of this logical size fits the room
// with its frame: the given one when it fits, else one rounded down to a hundredth.
double FittingScale(QSize window, double scale, const TScreenRoom& room);
