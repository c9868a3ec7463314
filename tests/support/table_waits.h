// The records window does the table's work on a worker and answers as an event: a test runs the event loop
// until it has, within a generous limit.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "app/record_form.h"

// Handles events until the flag is set; a minute without it is a fault of the window, not of the machine.
inline void RunEventsUntil(const bool& done)
{
    QDeadlineTimer limit(60000);
    while (!done && !limit.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 100);
    if (!done) {
        std::fprintf(stderr, "the records window did not finish its work within a minute\n");
        std::abort();
    }
}

// Enters the result as the end of a game does, and returns once the window is done with it.
inline void AddResultAndWait(TRecordForm& form, int32_t score)
{
    bool done = false;
    form.AddResult(score, [&done] { done = true; });
    RunEventsUntil(done);
}

// Shows the window as its button does, and returns once it is shown.
inline void ShowRecordsAndWait(TRecordForm& form)
{
    bool done = false;
    form.ShowRecords([&done] { done = true; });
    RunEventsUntil(done);
}
