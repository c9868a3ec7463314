// TCountdown: runs only while enabled with a positive interval, and not while paused.
#include "engine/countdown.h"

#include <algorithm>

// Keeps a countdown as a due time, FDue, which is empty while nothing runs; callers pass in the
// current time. Changes of interval or enabled state go through Restart, and each start takes the
// next number from the counter behind FStarts.
void TCountdown::Arm(TMs now, int64_t firstMs)
{
    FDue = now + firstMs;
    FStart = ++*FStarts;
}

void TCountdown::Restart(TMs now)
{
    if (FPaused)
        FTimeLeft = FInterval;
    else if (FEnabled && FInterval > 0)
        Arm(now, FInterval);
    else
        FDue.reset();
}

void TCountdown::SetInterval(int32_t ms, TMs now)
{
    if (ms == FInterval)
        return;
    FInterval = ms;
    Restart(now);
}

void TCountdown::SetEnabled(bool enabled, TMs now)
{
    if (enabled == FEnabled)
        return;
    FEnabled = enabled;
    Restart(now);
}

void TCountdown::Pause(TMs now)
{
    if (FPaused)
        return;
    // Due at 1000 and paused at 700 leaves 300; an overdue countdown leaves 0.
    FTimeLeft = FDue ? std::max<int64_t>(*FDue - now, 0) : FInterval;
    FDue.reset();
    FPaused = true;
}

void TCountdown::Resume(TMs now)
{
    if (!FPaused)
        return;
    FPaused = false;
    if (FEnabled && FInterval > 0)
        Arm(now, FTimeLeft);
}

void TCountdown::Served(TMs at) { Arm(at, FInterval); }

TCountdown::THeld TCountdown::Hold(TMs now)
{
    const THeld held{FEnabled, FPaused, FTimeLeft, FInterval};
    // Must follow the snapshot: on a paused countdown it overwrites FTimeLeft with the interval.
    SetEnabled(false, now);
    return held;
}

void TCountdown::Release(const THeld& held, TMs now)
{
    // Comes before FTimeLeft is restored, because it may reset it.
    SetEnabled(held.WasEnabled, now);
    // A new interval meanwhile starts afresh, as it would on a running countdown.
    if (held.WasPaused && FPaused && FInterval == held.Interval)
        FTimeLeft = held.TimeLeft;
}
