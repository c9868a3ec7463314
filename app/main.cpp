// Program entry: the application object, its title, the five windows, and the event loop.
#include "app/main_form.h"
#include "app/windows.h"
#include "ui/application.h"

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TApplication::setApplicationName(QStringLiteral("Zelmar"));
    TApplication::setWindowIcon(QIcon(QStringLiteral(":/images/ICON48.png")));
    InstallFontSubstitutes();
    CreateWindows();
    MainForm->show();
    const int status = TApplication::exec();
    DestroyWindows();
    return status;
}
