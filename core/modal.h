// The one way a window is shown modally: the program runs the dialog, a test scripts its answer.
#pragma once

class QDialog;

class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    // Shows the dialog modally and returns its result once it is closed.
    virtual int Run(QDialog& dialog) = 0;
};

// Shows the dialog modally through the runner in force and returns its result (1 = OK, 2 = Cancel).
int ShowModal(QDialog& dialog);
// Installs a runner; nullptr returns to QDialog::exec().
void SetModalRunner(ModalRunner* runner);

// Dialog results as the game numbers them.
constexpr int mrOk = 1;
constexpr int mrCancel = 2;
