// The shared test main: Qt on the offscreen platform, the game's fonts, then every test of the binary.
#include <gtest/gtest.h>

#include <QtGlobal>

#include "ui/application.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    TApplication app(argc, argv);
    InstallFontSubstitutes();
    return RUN_ALL_TESTS();
}
