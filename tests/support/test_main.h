// What every test main of a Qt floor does first: the platform and the bus a test runs on, then GoogleTest.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include "core/font_substitutes.h"

// Runs every test of the binary under an application object of type TApp, with the game's fonts; `prepare`
// then sets up what the floor's tests take for granted.
template <class TApp>
int RunTestsUnder(int argc, char** argv, void (*prepare)() = nullptr)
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
    TApp app(argc, argv);
    InstallFontSubstitutes();
    if (prepare)
        prepare();
    return RUN_ALL_TESTS();
}
