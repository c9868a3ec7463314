// The real program's --scale in a real X server: the window takes the scale's size.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "tests/e2e/x_session.h"
#include "tests/support/c_locale.h"
#include "tests/support/private_home.h"

namespace {

// Each scale gets its own X server, home and process, so no window or setting carries over to the
// next case. The main window is found by the start of its caption and its size is read from the X
// server. The program is killed at the end, as no step here asks it to quit.
TEST(EndToEndCommandLine, ScaleSetsTheWindowsSize)
{
    // The window is 580 by 580 unscaled: 580 * 2 = 1160 and 580 * 1.75 = 1015.
    const struct {
        const char* scale;
        QSize client;
    } cases[] = {
        {"2", {1160, 1160}},
        {"1.75", {1015, 1015}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        XSession x(QSize(1920, 1600));
        ASSERT_TRUE(x.Started()) << "Xvfb must start";
        QProcess game;
        QTemporaryDir own;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), x.Display());
        UsePrivateHome(env, own.path());
        UseTheCLocale(env);
        for (const char* name : {"QT_QPA_PLATFORM", "QT_SCALE_FACTOR"})
            env.remove(QLatin1String(name));
        game.setProcessEnvironment(env);
        game.setWorkingDirectory(QDir::tempPath());
        game.start(QStringLiteral(ZELMAR_EXECUTABLE), {QStringLiteral("--scale"), QLatin1String(c.scale)});
        ASSERT_TRUE(game.waitForStarted(WaitLimitMs));
        const auto window = x.WaitForWindow(QStringLiteral("^Zelmar\\. Версия "));
        EXPECT_TRUE(window) << "the main window shows";
        if (window) {
            EXPECT_EQ(x.Geometry(*window).size(), c.client);
        }
        game.kill();
        game.waitForFinished(WaitLimitMs);
    }
}

} // namespace
