// TTimer: runs a countdown only while enabled, with a positive interval and a handler.
#include "ui/timer.h"

#include "ui/clock.h"
#include "ui/errors.h"

// Keeps the clock's countdown in step with the interval, the enabled flag and the handler: a
// setter that changes one of them arms or disarms it anew. A timer freed from its own handler is
// deleted once its last running Tick ends.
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
    if (FEnabled && FInterval > 0 && FOnTimer)
        FClock.Arm(*this, FInterval);
    else
        FClock.Disarm(*this);
}

void TTimer::Free()
{
    if (FTicking > 0) {
        FClock.Disarm(*this);
        FFreeRequested = true;
        return;
    }
    delete this;
}

TTimerHold::TTimerHold(TTimer& timer) : FTimer(timer), FWasEnabled(timer.Enabled()) { FTimer.SetEnabled(false); }

TTimerHold::~TTimerHold()
{
    Guarded([this] { FTimer.SetEnabled(FWasEnabled); });
}

void TTimer::Tick()
{
    // A copy, so the handler may replace FOnTimer while it runs.
    const TNotifyEvent handler = FOnTimer;
    if (!handler)
        return;
    ++FTicking;
    Guarded([&] { handler(this); });
    // Ticks nest when a handler lets events run, hence a count rather than a flag.
    --FTicking;
    if (FFreeRequested && FTicking == 0)
        delete this;
}
