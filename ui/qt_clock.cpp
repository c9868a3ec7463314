// QtClock: countdowns are QObject timers; waiting lets the event loop run.
#include "ui/qt_clock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>
#include <QTimerEvent>

#include "ui/timer.h"

// Gives a running countdown one Qt timer and keeps two maps in step, so that the id in a timer
// event leads back to the TTimer to tick. Arming drops the old timer first, so a countdown holds
// at most one id.
void QtClock::Arm(TTimer& timer, int intervalMs)
{
    Disarm(timer);
    const int id = startTimer(intervalMs, Qt::PreciseTimer);
    // An id of 0 means Qt started no timer; the countdown then stays out of both maps.
    if (id == 0)
        return;
    FIdOfTimer[&timer] = id;
    FTimerOfId[id] = &timer;
}

void QtClock::Disarm(TTimer& timer)
{
    const auto it = FIdOfTimer.find(&timer);
    if (it == FIdOfTimer.end())
        return;
    killTimer(it->second);
    FTimerOfId.erase(it->second);
    FIdOfTimer.erase(it);
}

void QtClock::Sleep(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

void QtClock::ProcessMessages() { QCoreApplication::processEvents(); }

void QtClock::WaitForEvents(int ms)
{
    // A wake-up timer guarantees that the blocking wait ends by the deadline.
    QDeadlineTimer deadline(ms, Qt::PreciseTimer);
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    wake.start(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void QtClock::timerEvent(QTimerEvent* event)
{
    const auto it = FTimerOfId.find(event->timerId());
    // Tick may delete the timer, whose destructor erases this entry, so the iterator must not be
    // used afterwards.
    if (it != FTimerOfId.end())
        it->second->Tick();
}
