// The name dialog: asks the player's name for a new line of the record table.
#pragma once

#include <string>

#include "ui/form.h"
#include "ui_name_form.h"

class TNameForm : public TForm, public Ui::TNameForm {
    Q_OBJECT
public:
    explicit TNameForm(QWidget* parent = nullptr);

    // Shows the dialog modally; returns the edit's text in code page 1251 however the dialog was closed.
    std::string AskName();
};

