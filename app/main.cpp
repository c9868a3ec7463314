// Program entry: the application object, its title, the five windows, and the event loop.
#include "app/main_form.h"
#include "app/windows.h"
#include "engine/game_options.h"
#include "records/record_form.h"
#include "ui/application.h"

#include <QScreen>

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    SetUpApplication(QStringLiteral("Zelmar"), ProgramIcon(TApplication::primaryScreen()->devicePixelRatio()));
    CreateWindows(TGameOptions{});
#ifdef ZELMAR_PER_USER_TABLE
    // The installed program may not write beside itself: each user keeps a table in their own data folder.
    WhenAllWindowsExist([] { RecordForm->SetRecordPlace(UserRecordPlace()); });
#endif
    MainForm->show();
    const int status = TApplication::exec();
    DestroyWindows();
    return status;
}
