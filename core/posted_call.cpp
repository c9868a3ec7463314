// TPostedCall: the event loop holds only a weak reference, so a call taken back never runs.
#include "core/posted_call.h"

#include "core/clock.h"

void TPostedCall::Post(std::function<void()> call)
{
    FCall = std::make_shared<std::function<void()>>(std::move(call));
    TheClock().Post([this, weak = std::weak_ptr<std::function<void()>>(FCall)] {
        const std::shared_ptr<std::function<void()>> due = weak.lock();
        if (!due)
            return;
        FCall.reset();
        (*due)();
    });
}
