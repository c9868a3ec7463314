// The secondary windows' base: closing by any way but OK gives Cancel, and hiding is told.
#include "ui/form.h"

#include <QHideEvent>

TForm::TForm(QWidget* parent) : QDialog(parent) {}

void TForm::ShowAndRaise()
{
    show();
    raise();
    activateWindow();
}

void TForm::reject() { done(mrCancel); }

void TForm::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        emit Hidden();
}
