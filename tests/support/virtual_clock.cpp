// VirtualClock: a deterministic event loop over virtual milliseconds.
#include "tests/support/virtual_clock.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "core/errors.h"
#include "core/timer.h"

void VirtualClock::Arm(TTimer& timer, int intervalMs) { ArmAfter(timer, intervalMs, intervalMs); }

void VirtualClock::ArmAfter(TTimer& timer, int firstMs, int intervalMs)
{
    // Arming a running timer replaces its countdown. At time 100, firstMs 50 and intervalMs 200
    // make it due at 150, and then at 350.
    FArmed[&timer] = Countdown{FNow + firstMs, FOrder++, intervalMs};
}

int VirtualClock::TimeLeft(const TTimer& timer) const
{
    // An overdue timer, as after Sleep, has 0 left; -1 is kept for one that is not running.
    const int64_t due = DueTime(timer);
    return due < 0 ? -1 : static_cast<int>(std::max<int64_t>(due - FNow, 0));
}

void VirtualClock::Disarm(TTimer& timer) { FArmed.erase(&timer); }

void VirtualClock::Sleep(int ms) { FNow = Until(ms); }

void VirtualClock::ProcessMessages()
{
    // A fired timer is re-armed past now, so each fires at most once, as a real queue holds one tick per timer.
    while (FireNext(FNow)) {
    }
}

bool VirtualClock::FireNext(int64_t limit)
{
    TTimer* next = nullptr;
    Countdown best{std::numeric_limits<int64_t>::max(), 0, 0};
    for (auto& [timer, c] : FArmed) {
        if (c.Due < best.Due || (c.Due == best.Due && c.Order < best.Order)) {
            next = timer;
            best = c;
        }
    }
    if (!FActions.empty()) {
        const auto& [key, action] = *FActions.begin();
        // Timers and actions draw on one FOrder counter, so at equal times the one set first goes
        // first: a timer at (100, 3) precedes an action at (100, 5).
        if (key.first <= limit && (!next || key < std::make_pair(best.Due, best.Order))) {
            // An overdue event runs at the present time; the clock is not turned back.
            FNow = std::max(FNow, key.first);
            // Taken out before it runs, so a nested event loop inside the action cannot run it
            // again.
            auto node = FActions.extract(FActions.begin());
            Guarded(node.mapped());
            return true;
        }
    }
    if (!next || best.Due > limit)
        return false;
    FNow = std::max(FNow, best.Due);
    // Re-armed before Tick, so that a handler which disarms or re-arms its timer has the last
    // word. Missed ticks are not made up: due at 100 with interval 50 but fired at 180, it is next
    // due at 230.
    FArmed[next] = Countdown{FNow + best.Interval, FOrder++, best.Interval};
    next->Tick();
    return true;
}

void VirtualClock::Advance(int64_t ms)
{
    const int64_t limit = Until(ms);
    while (FireNext(limit)) {
    }
    // A handler may have slept or advanced past the limit already, and time must not go back.
    FNow = std::max(FNow, limit);
}

void VirtualClock::At(int64_t when, std::function<void()> action)
{
    FActions.emplace(std::make_pair(when, FOrder++), std::move(action));
}

int64_t VirtualClock::DueTime(const TTimer& timer) const
{
    const auto it = FArmed.find(const_cast<TTimer*>(&timer));
    return it == FArmed.end() ? -1 : it->second.Due;
}

int64_t VirtualClock::Until(int64_t ms) const
{
    // Compared by subtraction, since FNow + ms could overflow for a huge ms.
    if (ms > FLimit - FNow) {
        // Nothing may unwind from here through the handlers above, so the process stops.
        std::fprintf(stderr,
                     "VirtualClock: moving on %lld ms from %lld ms passes the limit of %lld ms of virtual time; "
                     "a wait that can never end?\n",
                     static_cast<long long>(ms), static_cast<long long>(FNow), static_cast<long long>(FLimit));
        std::fflush(stderr);
        std::abort();
    }
    return FNow + ms;
}
