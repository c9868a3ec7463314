// The one seam of time: every timer countdown, sleep and "let waiting events run" goes through a clock.
#pragma once

#include <cstdint>
#include <functional>

class TTimer;

class Clock {
public:
    virtual ~Clock() = default;

    // Starts a fresh periodic countdown for the timer, replacing any running one.
    virtual void Arm(TTimer& timer, int intervalMs) = 0;
    // Stops the timer's countdown; harmless when none runs.
    virtual void Disarm(TTimer& timer) = 0;
    // Starts a countdown whose first tick comes after firstMs and every later one after intervalMs,
    // as a paused timer gets back the time it had left.
    virtual void ArmAfter(TTimer& timer, int firstMs, int intervalMs) = 0;
    // The time left until the timer's next tick, or -1 when it has no countdown.
    virtual int TimeLeft(const TTimer& timer) const = 0;

    // Blocks for the given time without handling events.
    virtual void Sleep(int ms) = 0;
    // Handles the events that are waiting, then returns.
    virtual void ProcessMessages() = 0;
    // Runs the call as an event of its own, once the handler in progress has returned.
    virtual void Post(std::function<void()> call) = 0;
    // Monotonic milliseconds since the clock began: the time the game engine is told.
    virtual int64_t Now() const = 0;
};

// The clock in force: Qt's event loop in the program, a virtual clock in tests.
Clock& TheClock();
// Installs a clock; nullptr returns to the event-loop clock.
void SetClock(Clock* clock);
