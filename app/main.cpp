// Program entry: the application object, its title, the five windows, and the event loop.
#include "app/class_table.h"
#include "app/main_form.h"
#include "app/windows.h"
#include "engine/game_options.h"
#include "records/record_form.h"
#include "ui/application.h"
#include "ui/scaled_pictures.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TApplication::setApplicationName(QStringLiteral("Zelmar"));
    TApplication::setWindowIcon(ProgramIcon(TApplication::primaryScreen()->devicePixelRatio()));
    InstallFontSubstitutes();
    // Qt's own buttons (message boxes) speak Russian like the rest of the game.
    QTranslator qtRussian;
    if (qtRussian.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        TApplication::installTranslator(&qtRussian);
    CreateWindows(TGameOptions{});
#ifdef ZELMAR_PER_USER_TABLE
    // The installed program may not write beside itself: each user keeps a table in their own data folder.
    constexpr bool perUserTable = true;
#else
    constexpr bool perUserTable = false;
#endif
    // A class table named by the administrator goes before both; it is looked up when the table is first needed.
    RecordForm->SetRecordPlaceSource([] { return ProgramRecordPlace(perUserTable); });
    MainForm->show();
    const int status = TApplication::exec();
    DestroyWindows();
    return status;
}
