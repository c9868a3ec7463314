// The modal runner in force.
#include "core/modal.h"

#include <QDialog>

namespace {

ModalRunner* installed = nullptr;

} // namespace

int ShowModal(QDialog& dialog)
{
    if (installed)
        return installed->Run(dialog);
    return dialog.exec();
}

void SetModalRunner(ModalRunner* runner) { installed = runner; }
