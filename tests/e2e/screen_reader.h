// Orca 43 as a blind player runs it, in a test's own session: openbox as the window manager, speech-dispatcher
// with its dummy output, and Orca's debug log, which holds every utterance it speaks as it speaks it.
#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <QTime>
#include <optional>
#include <vector>

#include "tests/e2e/private_bus.h"
#include "tests/e2e/x_session.h"

struct Spoken {
    QTime At;
    QString Text;
};

class ScreenReader {
public:
    // Orca speaks, and names the roles it reads, in the language of its locale, as on a student's desktop.
    ScreenReader(XSession& x, const PrivateBus& bus, const QString& locale);
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // Whether the window manager runs and Orca listens for the objects a program shows.
    bool Ready() const { return FReady; }
    // Orca runs once per user: whether another one, a user's own or another test's, kept this one from starting.
    bool AnotherOrcaRuns() const;
    std::string Why();
    // What Orca has spoken so far, in order.
    std::vector<Spoken> Said() const;
    // When Orca stopped speaking at once, as it does at every key press: what it was saying was cut.
    std::vector<QTime> Interruptions() const;
    // Waits until Orca says something that matches, at the time or after it.
    std::optional<Spoken> WaitFor(const QString& pattern, const QTime& from) const;
    // All it said, one utterance a line with its time, for a failure's message.
    std::string Transcript() const;
    void Stop();

private:
    QTemporaryDir FHome;
    QProcess FWindowManager;
    // Orca writes its log to a terminal, which it does a line at a time, and script(1) copies it to a file.
    QProcess FOrca;
    QString FLog;
    bool FReady = false;
    // Orca runs in a process namespace of its own.
    bool FOwnProcesses = false;
};
