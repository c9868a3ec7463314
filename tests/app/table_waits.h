// The records keeper does the table's work on a worker and answers as an event: a test runs the event loop
// until it has, within a generous limit.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/name_form.h"
#include "app/record_form.h"
#include "app/records_keeper.h"

// Handles events until the flag is set; a minute without it is a fault of the keeper, not of the machine.
inline void RunEventsUntil(const bool& done)
{
    QDeadlineTimer limit(60000);
    while (!done && !limit.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 100);
    if (!done) {
        std::fprintf(stderr, "the records keeper did not finish its work within a minute\n");
        std::abort();
    }
}

// A table's keeper, with the name prompt and the records window of the player at it, each made when first used:
// a test of the table alone makes no dialog.
struct TResultDesk {
    TRecordsKeeper Keeper;
    TNameForm& Names()
    {
        if (!FNames)
            FNames = std::make_unique<TNameForm>();
        return *FNames;
    }
    TRecordForm& Window()
    {
        if (!FWindow)
            FWindow = std::make_unique<TRecordForm>(Keeper);
        return *FWindow;
    }

private:
    std::unique_ptr<TNameForm> FNames;
    std::unique_ptr<TRecordForm> FWindow;
};

// Enters the result as the end of a game does, the name asked and a result not kept told, and returns once
// the keeper is done with it.
inline TResultOutcome AddResultAndWait(TRecordsKeeper& keeper, TNameForm& names, int32_t score)
{
    bool done = false;
    TResultOutcome told;
    EnterResult(keeper, names, score, [&](const TResultOutcome& outcome) {
        told = outcome;
        done = true;
    });
    RunEventsUntil(done);
    return told;
}

inline TResultOutcome AddResultAndWait(TResultDesk& desk, int32_t score)
{
    return AddResultAndWait(desk.Keeper, desk.Names(), score);
}

// Shows the window as its button does, and returns once it is shown.
inline void ShowRecordsAndWait(TRecordForm& form)
{
    bool done = false;
    form.ShowRecords([&done] { done = true; });
    RunEventsUntil(done);
}

// Reads the table on the keeper's worker, and returns once it has.
inline void ReadAndWait(TRecordsKeeper& keeper)
{
    bool done = false;
    keeper.Read([&done] { done = true; });
    RunEventsUntil(done);
}
inline void ReadAndWait(TResultDesk& desk) { ReadAndWait(desk.Keeper); }
