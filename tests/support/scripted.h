// Test doubles of the two seams a test scripts: time (a virtual clock) and the answers of modal dialogs.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/errors.h"
#include "core/modal.h"
#include "tests/support/virtual_clock.h"

class QDialog;

// Answers modal dialogs from a script; a dialog shown with no answer left is cancelled.
class ScriptedModalRunner : public ModalRunner {
public:
    using Answer = std::function<int(QDialog&)>;
    void Then(Answer answer) { FAnswers.push_back(std::move(answer)); }
    void ThenResult(int result)
    {
        Then([result](QDialog&) { return result; });
    }
    int Run(QDialog& dialog) override;
    int Shown() const { return FShown; }

private:
    std::deque<Answer> FAnswers;
    int FShown = 0;
};

// Installs a virtual clock, a scripted modal runner and an error recorder for one test's lifetime.
class ScriptedWorld {
public:
    ScriptedWorld();
    ~ScriptedWorld();
    ScriptedWorld(const ScriptedWorld&) = delete;
    ScriptedWorld& operator=(const ScriptedWorld&) = delete;

    VirtualClock Clock;
    ScriptedModalRunner Modal;
    std::vector<std::string> Errors;
};
