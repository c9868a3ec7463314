// Program entry: the command line, the application object, its title, the five windows, and the event loop.
#include "app/class_table.h"
#include "app/command_line.h"
#include "app/display_check.h"
#include "app/main_form.h"
#include "app/player_settings.h"
#include "app/windows.h"
#include "records/name_form.h"
#include "records/record_form.h"
#include "ui/application.h"

#include <QScreen>

int main(int argc, char** argv)
{
    // Read before any application object: --help and --version need no display.
    const TCommandLine line = ParseCommandLine(CommandLineArguments(argc, argv));
    if (line.Action != TCommandAction::Play)
        return AnswerCommandLine(line);
    UseScale(line.Scale);
    ExitQuietlyWithoutDisplay();
    TApplication app(argc, argv);
    SetUpApplication(QStringLiteral("Zelmar"), ProgramIcon(TApplication::primaryScreen()->devicePixelRatio()));
    CreateWindows(line.Options);
#ifdef ZELMAR_PER_USER_TABLE
    // The installed program may not write beside itself: each user keeps a table in their own data folder.
    constexpr bool perUserTable = true;
#else
    constexpr bool perUserTable = false;
#endif
    // A class table named by the administrator goes before both; it is looked up when the table is first needed.
    WhenAllWindowsExist([] { RecordForm->SetRecordPlaceSource([] { return ProgramRecordPlace(perUserTable); }); });
    // The name entered last, in this run or an earlier one, is offered first at the name prompt.
    WhenAllWindowsExist([] { NameForm->SetNameMemory(RememberedName, RememberName); });
    MainForm->show();
    const int status = TApplication::exec();
    DestroyWindows();
    return status;
}
