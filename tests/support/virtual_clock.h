// A clock for tests: time moves only when told, and due timers fire in time order.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "core/clock.h"

class VirtualClock : public Clock {
public:
    void Arm(TTimer& timer, int intervalMs) override;
    void Disarm(TTimer& timer) override;
    void ArmAfter(TTimer& timer, int firstMs, int intervalMs) override;
    int TimeLeft(const TTimer& timer) const override;
    // Moves time on without firing anything, as a blocking sleep does.
    void Sleep(int ms) override;
    // Fires, once each, the timers and actions due by now.
    void ProcessMessages() override;
    // Runs the call as an event at the present virtual time, after the handler in progress.
    void Post(std::function<void()> call) override { At(FNow, std::move(call)); }

    int64_t Now() const override { return FNow; }
    // Lets time pass, firing due timers and scheduled actions in time order (nested handlers included).
    void Advance(int64_t ms);
    // Schedules an action (a scripted click, say) to run as an event at the given virtual time.
    void At(int64_t when, std::function<void()> action);
    // When the timer's countdown ends, or -1 when it is not running.
    int64_t DueTime(const TTimer& timer) const;
    // The most virtual time this clock may reach; beyond it the process stops with a message,
    // so a wait that can never end fails at once instead of at the test runner's timeout.
    void SetTimeLimit(int64_t ms) { FLimit = ms; }
    static constexpr int64_t DefaultTimeLimitMs = 7LL * 24 * 60 * 60 * 1000;

private:
    struct Countdown {
        int64_t Due;
        uint64_t Order;
        int Interval;
    };
    // Runs the earliest event due at or before the limit; false when there is none.
    bool FireNext(int64_t limit);
    // The time that moving on by ms reaches, after checking it against the limit.
    int64_t Until(int64_t ms) const;

    int64_t FNow = 0;
    int64_t FLimit = DefaultTimeLimitMs;
    uint64_t FOrder = 0;
    std::map<TTimer*, Countdown> FArmed;
    std::multimap<std::pair<int64_t, uint64_t>, std::function<void()>> FActions;
};
