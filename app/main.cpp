// Program entry: the command line, the application object, its title, the five windows, and the event loop.
#include "app/command_line.h"
#include "app/display_check.h"
#include "app/main_form.h"
#include "app/windows.h"
#include "records/record_form.h"
#include "ui/application.h"
#include "ui/scaled_pictures.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>

int main(int argc, char** argv)
{
    // Read before any application object: --help and --version need no display.
    const TCommandLine line = ParseCommandLine(CommandLineArguments(argc, argv));
    if (line.Action != TCommandAction::Play)
        return AnswerCommandLine(line);
    UseScale(line.Scale);
    ExitQuietlyWithoutDisplay();
    TApplication app(argc, argv);
    TApplication::setApplicationName(QStringLiteral("Zelmar"));
    TApplication::setWindowIcon(ProgramIcon(TApplication::primaryScreen()->devicePixelRatio()));
    InstallFontSubstitutes();
    // Qt's own buttons (message boxes) speak Russian like the rest of the game.
    QTranslator qtRussian;
    if (qtRussian.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        TApplication::installTranslator(&qtRussian);
    CreateWindows(line.Options);
#ifdef ZELMAR_PER_USER_TABLE
    // The installed program may not write beside itself: each user keeps a table in their own data folder.
    RecordForm->SetRecordPlace(UserRecordPlace());
#endif
    MainForm->show();
    const int status = TApplication::exec();
    DestroyWindows();
    return status;
}
