// Program entry: the command line, the application object, its title, the main window, and the event loop.
#include <QScreen>
#include <memory>

#include "app/class_table.h"
#include "app/command_line.h"
#include "app/display_check.h"
#include "app/fitted_application.h"
#include "app/history_keeper.h"
#include "app/history_report.h"
#include "app/language.h"
#include "app/main_window.h"
#include "app/new_table.h"
#include "app/player_settings.h"
#include "app/windows.h"
#include "ui/application.h"

#ifdef ZELMAR_PER_USER_TABLE
// The installed program may not write beside itself: each user keeps a table in their own data folder.
constexpr bool PerUserTable = true;
#else
constexpr bool PerUserTable = false;
#endif

int main(int argc, char** argv)
{
    // Chosen first, as the command line already speaks it.
    UseLanguage(DesktopLanguage());
    // Read before any application object: --help, --version, --report and --new-table need no display.
    const TCommandLine line = ParseCommandLine(CommandLineArguments(argc, argv));
    if (line.Action == TCommandAction::Report)
        return PrintHistoryReport(argc, argv, PerUserTable);
    if (line.Action == TCommandAction::NewTable)
        return MakeNewTable(argc, argv, line.TablePath);
    if (line.Action != TCommandAction::Play)
        return AnswerCommandLine(line);
    UseScale(line.Scale);
    ExitQuietlyWithoutDisplay();
    // A window too large for its screen at the scale asked for is drawn at the largest that fits.
    const std::unique_ptr<TApplication> app = MakeFittedApplication(argc, argv, TMainForm::Size);
    InstallLanguage();
    SetUpApplication(QStringLiteral("Zelmar"), ProgramIcon(TApplication::primaryScreen()->devicePixelRatio()));
    // The look named on the command line, else the one chosen last in "Новая игра", which keeps its choice.
    const TLook look = line.Look ? *line.Look : RememberedLook().value_or(TLook::Standard);
    const std::unique_ptr<TMainForm> window = MakeMainWindow(line.Options, look);
    window->SetLookMemory(RememberLook);
    // A class table named by the administrator goes before both; it is looked up when the table is first needed.
    window->Keeper().SetPlaceSource([] { return ProgramRecordPlace(PerUserTable); });
    // The name entered last, in this run or an earlier one, is offered first at the name prompt.
    window->Windows().SetNameMemory({RememberedName, RememberName});
    // Every game that counts goes into the player's history, and its summary into the class's when there is one.
    window->UseHistory(OwnHistoryPlace(PerUserTable), ClassHistoryPlace);
    window->show();
    return TApplication::exec();
}
