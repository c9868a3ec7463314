// The shared test main: Qt on the offscreen platform, the game's fonts and language, then every test of the binary.
#include <gtest/gtest.h>

#include <QtGlobal>

#include "app/language.h"
#include "ui/application.h"

int main(int argc, char** argv)
{
    // A usual screen, on which every window fits where it stands; the offscreen platform's own is 800 x 600.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZELMAR_SOURCE_DIR "/tests/data/usual_screen.json");
    // With no session bus, Qt and every game a test starts would launch one of their own for each X server,
    // which outlives the test and, on a loaded machine, can hold a start-up back. A test that needs a bus
    // brings its own.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    ::testing::InitGoogleTest(&argc, argv);
    TApplication app(argc, argv);
    InstallFontSubstitutes();
    // Russian, as the program speaks it in the C locale, its texts with a count taking Russian's forms; a suite
    // on another desktop chooses its language again.
    UseLanguage(TLanguage::Russian);
    InstallLanguage();
    return RUN_ALL_TESTS();
}
