// TTimer: runs a countdown only while enabled, with a positive interval and a handler.
#include "core/timer.h"

#include "core/clock.h"
#include "core/errors.h"

// Holds a timer's settings and passes changes on to the clock that was in force when the timer was
// built. The setters skip an unchanged value, since arming again would restart the countdown.
// Pause and Resume carry the remaining time across, and TTimerHold switches a timer off for a
// scope.
TTimer::TTimer() : FClock(TheClock()) {}

TTimer::~TTimer() { FClock.Disarm(*this); }

void TTimer::SetInterval(int ms)
{
    if (ms == FInterval)
        return;
    FInterval = ms;
    UpdateTimer();
}

void TTimer::SetEnabled(bool enabled)
{
    if (enabled == FEnabled)
        return;
    FEnabled = enabled;
    UpdateTimer();
}

void TTimer::SetOnTimer(TNotifyEvent handler)
{
    if (handler == FOnTimer)
        return;
    FOnTimer = handler;
    UpdateTimer();
}

void TTimer::UpdateTimer()
{
    // A change made during a pause arms nothing; it resets the remaining time to the full
    // interval.
    if (FPaused)
        FTimeLeft = FInterval;
    else if (Runs())
        FClock.Arm(*this, FInterval);
    else
        FClock.Disarm(*this);
}

void TTimer::Pause()
{
    if (FPaused)
        return;
    const int left = FClock.TimeLeft(*this);
    FTimeLeft = left < 0 ? FInterval : left;
    FClock.Disarm(*this);
    FPaused = true;
}

void TTimer::Resume()
{
    if (!FPaused)
        return;
    FPaused = false;
    // Paused with 300 ms left of 1000, the timer ticks after 300 ms and then every 1000 ms.
    if (Runs())
        FClock.ArmAfter(*this, FTimeLeft, FInterval);
}

TTimerHold::TTimerHold(TTimer& timer)
    : FTimer(timer), FWasEnabled(timer.Enabled()), FWasPaused(timer.Paused()), FTimeLeft(timer.FTimeLeft),
      FInterval(timer.FInterval)
{
    // On an enabled, paused timer this overwrites FTimeLeft through UpdateTimer, so the value is
    // saved beforehand and put back after the destructor's own SetEnabled.
    FTimer.SetEnabled(false);
}

TTimerHold::~TTimerHold()
{
    Guarded([this] {
        FTimer.SetEnabled(FWasEnabled);
        // A new interval meanwhile starts afresh, as it would on a running timer.
        if (FWasPaused && FTimer.Paused() && FTimer.FInterval == FInterval)
            FTimer.FTimeLeft = FTimeLeft;
    });
}

void TTimer::Tick()
{
    // The copy keeps the running handler unchanged if it calls SetOnTimer.
    const TNotifyEvent handler = FOnTimer;
    if (!handler)
        return;
    ++FTicking;
    Guarded([&] { handler(this); });
    --FTicking;
}
