// The test main of the floors below the windows: Qt on the offscreen platform and the game's fonts, with no
// window of the game's own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QtGlobal>

#include "core/font_substitutes.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZELMAR_SOURCE_DIR "/tests/data/usual_screen.json");
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    InstallFontSubstitutes();
    return RUN_ALL_TESTS();
}
