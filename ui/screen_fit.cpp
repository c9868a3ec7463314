// FittedFramePlace and FittingScale, and the watcher that fits a window again once its frame is known.
#include "ui/screen_fit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// The watcher has no meta-object of its own, so it is found by its name.
const QString WatchName = QStringLiteral("ScreenFitWatch");

int CentredIn(int length, int start, int room) { return start + (room - length) / 2; }

QMargins FrameMargins(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

void Fit(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect frame = window.frameGeometry();
    const QPoint place = FittedFramePlace(frame, screen->availableGeometry());
    if (place != frame.topLeft())
        window.move(place);
}

// Fits the window again when the window manager's frame changes its size, which it does once, as it frames it;
// a move by the player keeps the frame and is left alone.
class TFrameWatch : public QObject {
public:
    explicit TFrameWatch(QWidget& window) : QObject(&window), FWindow(window)
    {
        setObjectName(WatchName);
        window.installEventFilter(this);
    }

    void FitNow()
    {
        FMargins = FrameMargins(FWindow);
        Fit(FWindow);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &FWindow && event->type() == QEvent::Move && FWindow.isVisible() &&
            FrameMargins(FWindow) != FMargins)
            FitNow();
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& FWindow;
    QMargins FMargins;
};

} // namespace

QPoint FittedFramePlace(const QRect& frame, const QRect& area)
{
    if (area.isEmpty() || area.contains(frame))
        return frame.topLeft();
    const int left = CentredIn(frame.width(), area.left(), area.width());
    const int top = frame.height() > area.height() ? area.bottom() + 1 - frame.height()
                                                   : CentredIn(frame.height(), area.top(), area.height());
    return {left, top};
}

double FittingScale(QSize window, double scale, const TScreenRoom& room)
{
    const double frameWidth = (FrameAllowance.left() + FrameAllowance.right()) * room.DesktopScale;
    const double frameHeight = (FrameAllowance.top() + FrameAllowance.bottom()) * room.DesktopScale;
    const auto fits = [&](double s) {
        return std::ceil(window.width() * s) + frameWidth <= room.Available.width() &&
               std::ceil(window.height() * s) + frameHeight <= room.Available.height();
    };
    if (scale <= 1 || window.isEmpty() || fits(scale))
        return scale;
    const double widest = (room.Available.width() - frameWidth) / window.width();
    const double tallest = (room.Available.height() - frameHeight) / window.height();
    auto hundredths = static_cast<int>(std::floor(std::min({scale, widest, tallest}) * 100));
    // A hundredth less when rounding the window's pixels up still overflows by one.
    while (hundredths > 100 && !fits(hundredths / 100.0))
        --hundredths;
    return std::max(1.0, hundredths / 100.0);
}

void CentreOnScreen(QWidget& window, const QScreen& screen)
{
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen.geometry().center());
    window.move(frame.topLeft());
}

void KeepInsideScreen(QWidget& window)
{
    auto* watch = static_cast<TFrameWatch*>(window.findChild<QObject*>(WatchName, Qt::FindDirectChildrenOnly));
    if (!watch)
        watch = new TFrameWatch(window);
    watch->FitNow();
}
