// The name dialog: the prompt, and the name as the table stores it.
#include "app/name_form.h"

#include "records/codepage.h"


namespace {

constexpr int ScreenLeft = 411;
constexpr int ScreenTop = 275;

} // namespace

TNameForm::TNameForm(QWidget* parent) : TForm(parent)
{
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    PromptLabel->adjustSize();
    // A set position keeps the dialog where it is instead of being centred when shown.
    move(ScreenLeft, ScreenTop);
}

std::string TNameForm::AskName()
{
    // Typing replaces the name offered, as it is selected when the dialog opens.
    NameEdit->selectAll();
    NameEdit->setFocus();
    ShowModal(*this);
    return EncodeCp1251(NameEdit->text());
}
