// One call handed to the event loop, to run after the handler in progress has returned; an owner that goes, or
// cancels, first takes it back.
#pragma once

#include <functional>
#include <memory>

class TPostedCall {
public:
    TPostedCall() = default;
    ~TPostedCall() { Cancel(); }
    TPostedCall(const TPostedCall&) = delete;
    TPostedCall& operator=(const TPostedCall&) = delete;

    // Replaces any call still waiting.
    void Post(std::function<void()> call);
    void Cancel() { FCall.reset(); }

private:
    std::shared_ptr<std::function<void()>> FCall;
};
