// ScriptedModalRunner and ScriptedWorld.
#include "tests/support/scripted.h"

int ScriptedModalRunner::Run(QDialog& dialog)
{
    ++FShown;
    if (FAnswers.empty())
        return mrCancel;
    // Taken off the queue before the call, so an answer that opens another dialog uses the next
    // one.
    Answer answer = std::move(FAnswers.front());
    FAnswers.pop_front();
    return answer(dialog);
}

ScriptedWorld::ScriptedWorld()
{
    SetClock(&Clock);
    SetModalRunner(&Modal);
    SetErrorHandler([this](const std::string& message) { Errors.push_back(message); });
}

ScriptedWorld::~ScriptedWorld()
{
    // Members die after this body, so the hooks must let go of them first.
    SetErrorHandler(nullptr);
    SetModalRunner(nullptr);
    SetClock(nullptr);
}
