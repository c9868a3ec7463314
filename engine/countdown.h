// A countdown kept as data: the add timer, a due row's look and each removal's stages. It is told the time,
// falls due at a moment it names, repeats at its interval, and while paused keeps the time it had left.
#pragma once

#include <cstdint>
#include <optional>

// Monotonic milliseconds, as the program's clock gives them.
using TMs = int64_t;

class TCountdown {
public:
    // Countdowns that fall due at the same moment are served in the order they were last started; `starts`
    // numbers the starts of every countdown of one engine.
    explicit TCountdown(uint64_t& starts, int32_t intervalMs = 1000, bool enabled = true)
        : FStarts(&starts), FInterval(intervalMs), FEnabled(enabled)
    {
    }

    int32_t Interval() const { return FInterval; }
    bool Enabled() const { return FEnabled; }
    bool Paused() const { return FPaused; }
    // When it falls due next, while it runs.
    std::optional<TMs> Due() const { return FDue; }
    // Its place among countdowns due at the same moment.
    uint64_t Start() const { return FStart; }

    // Each starts a fresh countdown from now when it changes the value; an unchanged value changes nothing.
    void SetInterval(int32_t ms, TMs now);
    void SetEnabled(bool enabled, TMs now);
    // Starts it afresh from now, the whole interval ahead.
    void Restart(TMs now);
    // Freezes it with the time it had left, given back on Resume. A fresh start meanwhile gets the whole interval.
    void Pause(TMs now);
    void Resume(TMs now);
    // It fell due at `at`: the next time comes an interval later.
    void Served(TMs at);

    // Stopped for a while; Release gives back the enabled state it had, and, paused both times, its time left.
    struct THeld {
        bool WasEnabled;
        bool WasPaused;
        int64_t TimeLeft;
        int32_t Interval;
    };
    THeld Hold(TMs now);
    void Release(const THeld& held, TMs now);

private:
    void Arm(TMs now, int64_t firstMs);

    uint64_t* FStarts;
    int32_t FInterval;
    bool FEnabled;
    bool FPaused = false;
    int64_t FTimeLeft = 0;
    std::optional<TMs> FDue;
    uint64_t FStart = 0;
};
