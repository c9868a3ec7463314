// Creation of the five windows in the order the program depends on.
#include "app/windows.h"

#include <QIcon>

#include "app/endgame_form.h"
#include "app/help_form.h"
#include "app/main_form.h"
#include "records/name_form.h"
#include "records/record_form.h"
#include "ui/scaled_pictures.h"

TMainForm* MainForm = nullptr;
TEndGameForm* EndGameForm = nullptr;
THelpForm* HelpForm = nullptr;

QIcon ProgramIcon(double ratio)
{
    return LoadIcon(QStringList{QStringLiteral("ICON16.png"), QStringLiteral("ICON48.png")}, ratio);
}

void CreateWindows(const TGameOptions& options)
{
    MainForm = new TMainForm(options);
    EndGameForm = new TEndGameForm(MainForm);
    HelpForm = new THelpForm();
    RecordForm = new TRecordForm();
    NameForm = new TNameForm(RecordForm);
    RecordForm->SetBestScoreSource([] { return MainForm ? MainForm->FBestScore : 0; });
}

void DestroyWindows()
{
    delete NameForm;
    NameForm = nullptr;
    delete RecordForm;
    RecordForm = nullptr;
    delete HelpForm;
    HelpForm = nullptr;
    delete EndGameForm;
    EndGameForm = nullptr;
    delete MainForm;
    MainForm = nullptr;
}
