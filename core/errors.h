// The run-time faults of the game and the application's error handler that reports them.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

// A fault inside an event handler: it abandons that event and is shown to the user.
class EZelmarError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Their messages are in the game's language at the moment they are thrown.
class ERangeError : public EZelmarError {
public:
    ERangeError();
};

class EIntOverflow : public EZelmarError {
public:
    EIntOverflow();
};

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
