// The name dialog: the prompt, and the name as the table stores it.
#include "app/name_form.h"

#include <QMessageBox>
#include <QSignalBlocker>
#include <utility>

#include "app/name_spelling.h"
#include "app/records_keeper.h"
#include "core/errors.h"
#include "core/modal.h"
#include "records/codepage.h"

namespace {

constexpr int ScreenLeft = 411;
constexpr int ScreenTop = 275;

// Selects the whole text without telling a screen reader: told while the dialog is still hidden, it read the name
// once for the selection and once more as the dialog opened.
void SelectAllQuietly(QLineEdit& edit)
{
    QObject* control = nullptr;
    for (QObject* child : edit.children())
        if (child->inherits("QWidgetLineControl"))
            control = child;
    const QSignalBlocker quiet(control);
    edit.selectAll();
}

} // namespace

TNameForm::TNameForm(QWidget* parent) : TForm(parent)
{
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    FPrompt = PromptLabel->text();
    PromptLabel->adjustSize();
    connect(NameEdit, &QLineEdit::textChanged, this, [this] { Guarded([this] { ShowPrompt(); }); });
    // A set position keeps the dialog where it is instead of being centred when shown.
    move(ScreenLeft, ScreenTop);
}

void TNameForm::ShowPrompt()
{
    // Said while it matters, where the player looks: the window has no room for a line more.
    const bool spelled = NeedsSpelling(NameEdit->text());
    const QString note = tr("ä, ö, ü, ß запишутся как ae, oe, ue, ss:");
    if (PromptLabel->text() == (spelled ? note : FPrompt))
        return;
    PromptLabel->setText(spelled ? note : FPrompt);
    PromptLabel->adjustSize();
    NameEdit->setAccessibleDescription(spelled ? note : QString());
}

std::string TNameForm::AskName()
{
    // Recalled once: later prompts of the run offer what the edit kept.
    if (const auto recall = std::exchange(FMemory.Recall, nullptr))
        if (const std::optional<QString> name = recall())
            NameEdit->setText(*name);
    // Typing replaces the name offered, as it is selected when the dialog opens.
    SelectAllQuietly(*NameEdit);
    NameEdit->setFocus();
    ShowModal(*this);
    if (FMemory.Keep)
        FMemory.Keep(NameEdit->text());
    return EncodeCp1251(SpelledForTable(NameEdit->text()));
}

void TellNotKept(TNotKept why, const QString& path)
{
    QMessageBox box(QMessageBox::Warning, NotKeptCaption(), NotKeptSentence(why, path), QMessageBox::Ok);
    ShowModal(box);
}

void EnterResult(TRecordsKeeper& keeper, TNameForm& names, int32_t score, std::function<void(const TResultOutcome&)> done)
{
    keeper.AddResult(score, [&names] { return names.AskName(); },
                     [&keeper, done = std::move(done)](const TResultOutcome& outcome) {
                         if (outcome.NotKept)
                             TellNotKept(*outcome.NotKept, keeper.Place().Path);
                         if (done)
                             done(outcome);
                     });
}
