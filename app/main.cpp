// Program entry: the command line, the application object, its title, the main window, and the event loop.
#include <QScreen>
#include <memory>

#include "app/class_table.h"
#include "app/command_line.h"
#include "app/display_check.h"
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
    TApplication app(argc, argv);
    InstallLanguage();
    SetUpApplication(QStringLiteral("Zelmar"), ProgramIcon(TApplication::primaryScreen()->devicePixelRatio()));
    const std::unique_ptr<TMainForm> window = MakeMainWindow(line.Options);
    // A class table named by the administrator goes before both; it is looked up when the table is first needed.
    window->Windows().SetRecordPlaceSource([] { return ProgramRecordPlace(PerUserTable); });
    // The name entered last, in this run or an earlier one, is offered first at the name prompt.
    window->Windows().SetNameMemory({RememberedName, RememberName});
    window->show();
    return TApplication::exec();
}
