// Which clock is in force.
#include "core/clock.h"

#include "core/qt_clock.h"

namespace {

Clock* installed = nullptr;

} // namespace

Clock& TheClock()
{
    if (installed)
        return *installed;
    static QtClock eventLoopClock;
    return eventLoopClock;
}

void SetClock(Clock* clock) { installed = clock; }
