// Program entry: the application object, its title, and the event loop.
#include "ui/application.h"

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TApplication::setApplicationName(QStringLiteral("Zelmar"));
    InstallFontSubstitutes();
    return TApplication::exec();
}
