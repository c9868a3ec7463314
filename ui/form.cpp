// The secondary windows' base: closing by any way but OK gives Cancel, and hiding is told.
#include "ui/form.h"

#include <QHideEvent>
#include <QShowEvent>

#include "ui/screen_fit.h"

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

void TForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        KeepInsideScreen(*this);
    QDialog::showEvent(event);
}
