// QtClock: countdowns are QObject timers; waiting lets the event loop run.
#include "core/qt_clock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimerEvent>
#include <algorithm>

#include "core/errors.h"
#include "core/timer.h"

// Gives each running countdown a Qt timer and turns its events into TTimer::Tick calls. One map
// leads from timer to countdown, the other from Qt id to timer; ArmAfter and Disarm change them
// together, and timerEvent starts from the id.
void QtClock::Arm(TTimer& timer, int intervalMs) { ArmAfter(timer, intervalMs, intervalMs); }

void QtClock::ArmAfter(TTimer& timer, int firstMs, int intervalMs)
{
    Disarm(timer);
    const int id = startTimer(firstMs, Qt::PreciseTimer);
    if (id == 0)
        return;
    FCountdowns[&timer] = Countdown{id, intervalMs, firstMs != intervalMs, QDeadlineTimer(firstMs, Qt::PreciseTimer)};
    FTimerOfId[id] = &timer;
}

void QtClock::Disarm(TTimer& timer)
{
    const auto it = FCountdowns.find(&timer);
    if (it == FCountdowns.end())
        return;
    killTimer(it->second.Id);
    FTimerOfId.erase(it->second.Id);
    FCountdowns.erase(it);
}

int QtClock::TimeLeft(const TTimer& timer) const
{
    const auto it = FCountdowns.find(&timer);
    if (it == FCountdowns.end())
        return -1;
    // Clamped at 0 because -1 is reserved for a timer without a countdown.
    return static_cast<int>(std::max<qint64>(it->second.Due.remainingTime(), 0));
}

void QtClock::Sleep(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

void QtClock::ProcessMessages() { QCoreApplication::processEvents(); }

void QtClock::Post(std::function<void()> call)
{
    QMetaObject::invokeMethod(this, [call = std::move(call)] { Guarded(call); }, Qt::QueuedConnection);
}

void QtClock::timerEvent(QTimerEvent* event)
{
    const auto it = FTimerOfId.find(event->timerId());
    if (it == FTimerOfId.end())
        return;
    TTimer* timer = it->second;
    Countdown& countdown = FCountdowns[timer];
    // After ArmAfter(300, 1000) the Qt timer would repeat every 300 ms, so the first tick replaces
    // it with one of 1000 ms. That erases the old entry, so countdown must not be used afterwards.
    if (countdown.Shortened)
        ArmAfter(*timer, countdown.Interval, countdown.Interval);
    else
        countdown.Due = QDeadlineTimer(countdown.Interval, Qt::PreciseTimer);
    // Comes last, with the next due time already set, so a handler that pauses the timer reads the
    // new countdown.
    timer->Tick();
}
