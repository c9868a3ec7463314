// The name dialog: asks the player's name for a new line of the record table.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "app/name_memory.h"
#include "records/not_kept.h"

class TRecordsKeeper;
struct TResultOutcome;
#include "ui/form.h"
#include "ui_name_form.h"

class TNameForm : public TForm, public Ui::TNameForm {
    Q_OBJECT
public:
    explicit TNameForm(QWidget* parent = nullptr);

    // Shows the dialog modally; returns the edit's text in code page 1251 however the dialog was closed, the German
    // letters the code page lacks written out.
    std::string AskName();
    // Where the name entered last is kept between runs; with none, each run starts from the layout's name.
    void SetNameMemory(TNameMemory memory) { FMemory = std::move(memory); }

private:
    // The layout's prompt, or while the name holds a letter the table cannot, how that letter is written.
    void ShowPrompt();

    TNameMemory FMemory;
    QString FPrompt;
};

// Tells the player, in a message box, why a result was not kept in the table at `path`.
void TellNotKept(TNotKept why, const QString& path);

// Enters a finished game's result as the player meets it: the prompt asks the name of a result that ranks, and
// a result that was not kept is told; then `done`, once, whatever happened.
void EnterResult(TRecordsKeeper& keeper, TNameForm& names, int32_t score,
                 std::function<void(const TResultOutcome&)> done = {});
