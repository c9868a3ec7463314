// A timer with an interval, an enabled state and a tick handler, driven by the clock in force.
#pragma once

#include "core/tobject.h"

class Clock;

class TTimer : public TObject {
public:
    TTimer();
    ~TTimer() override;
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    int Interval() const { return FInterval; }
    bool Enabled() const { return FEnabled; }
    const TNotifyEvent& OnTimer() const { return FOnTimer; }

    // Each of these starts a fresh countdown when it changes the value; an unchanged value changes nothing.
    void SetInterval(int ms);
    void SetEnabled(bool enabled);
    void SetOnTimer(TNotifyEvent handler);

    // Pausing freezes the countdown: the time it had left is kept and given back on Resume. Changes made
    // while paused take effect on Resume; one that starts a fresh countdown gets the whole interval then.
    void Pause();
    void Resume();
    bool Paused() const { return FPaused; }
    // Whether its tick handler is running now: a timer must not be destroyed from inside its own tick.
    bool Ticking() const { return FTicking > 0; }

    // Called by the clock when the countdown ends.
    void Tick();

private:
    friend class TTimerHold;
    void UpdateTimer();
    bool Runs() const { return FEnabled && FInterval > 0 && FOnTimer; }

    Clock& FClock;
    int FInterval = 1000;
    bool FEnabled = true;
    TNotifyEvent FOnTimer;
    int FTicking = 0;
    bool FPaused = false;
    // While paused: when the countdown goes on after Resume.
    int FTimeLeft = 0;
};

// Stops a timer for a scope and gives it back the enabled state it had, however the scope ends.
// A timer held while paused keeps the time it has left, as holding a stopped countdown should.
class TTimerHold {
public:
    explicit TTimerHold(TTimer& timer);
    ~TTimerHold();
    TTimerHold(const TTimerHold&) = delete;
    TTimerHold& operator=(const TTimerHold&) = delete;

private:
    TTimer& FTimer;
    const bool FWasEnabled;
    const bool FWasPaused;
    const int FTimeLeft;
    const int FInterval;
};
