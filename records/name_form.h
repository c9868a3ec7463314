// The name dialog: asks the player's name for a new line of the record table.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "ui/form.h"
#include "ui_name_form.h"

class TNameForm : public TForm, public Ui::TNameForm {
    Q_OBJECT
public:
    explicit TNameForm(QWidget* parent = nullptr);

    // Shows the dialog modally; returns the edit's text in code page 1251 however the dialog was closed.
    std::string AskName();
    // Where the name entered last is kept between runs: recalled at the first prompt, told each name entered.
    void SetNameMemory(std::function<std::optional<QString>()> recall, std::function<void(const QString&)> keep);

private:
    std::function<std::optional<QString>()> FRecall;
    std::function<void(const QString&)> FKeep;
};

// The one name dialog of the process; program entry creates it.
extern TNameForm* NameForm;
