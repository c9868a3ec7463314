// TForm.
#include "ui/form.h"

TForm::TForm(QWidget* parent) : QDialog(parent) {}

void TForm::ShowAndRaise()
{
    show();
    raise();
    activateWindow();
}

void TForm::reject() { done(mrCancel); }
