// The run-time faults of the game and the application's error handler that reports them.
#pragma once

#include <functional>
#include <string>

// A fault inside an event handler abandons that event and is shown to the user.
#include "base/faults.h"

// The message that tells the player of a fault, in the game's language.
std::string FaultMessage(const EZelmarError& fault);

using ErrorHandler = std::function<void(const std::string& message)>;

// Replaces the application's error handler; an empty handler restores the message box.
void SetErrorHandler(ErrorHandler handler);

// Hands a fault's message to the application's error handler.
void ReportError(const std::string& message);

// While one lives, reports are held; when the last one goes, they reach the handler from the event
// loop. A paint event takes one, so no message box runs its modal loop inside the paint.
class TReportsAfterThisEvent {
public:
    TReportsAfterThisEvent();
    ~TReportsAfterThisEvent();
    TReportsAfterThisEvent(const TReportsAfterThisEvent&) = delete;
    TReportsAfterThisEvent& operator=(const TReportsAfterThisEvent&) = delete;
};

// Reports the exception in flight; call it only from a catch block.
void ReportCurrentException() noexcept;

// Runs one event handler so that no exception leaves it: a fault abandons the event and is reported.
template <class F>
void Guarded(F&& handler) noexcept
{
    try {
        handler();
    } catch (...) {
        ReportCurrentException();
    }
}
