// The real program under a real window manager on screens of several sizes, panels and desktop scales: the main
// window, caption and borders included, lies inside the screen's work area, drawn at the scale asked for when it
// fits and at the largest that fits when not.
#include <gtest/gtest.h>

#include <QtMath>

#include "tests/e2e/window_manager.h"
#include "tests/e2e/x_session.h"

namespace {

const QString MainCaption = QStringLiteral("^Zelmar\\. Версия 1\\.0\\.1\\.47$");

struct FitCase {
    const char* name;
    QSize screen;
    int panel; // pixels a panel keeps at the top
    int dpi;   // the desktop's Xft.dpi: 192 is a desktop scale of 2
    QStringList arguments;
    double drawn; // the scale the window is drawn at
};

TEST(EndToEndScreenFit, TheWholeMainWindowLiesInsideTheScreenAtEveryScale)
{
    const FitCase cases[] = {
        {"1280 x 1024 at 1", {1280, 1024}, 0, 96, {}, 1},
        {"1280 x 1024 at 2", {1280, 1024}, 0, 96, {"--scale", "2"}, 1.68},
        {"1280 x 1024 at 4", {1280, 1024}, 0, 96, {"--scale", "4"}, 1.68},
        {"1920 x 1080 at 1.75", {1920, 1080}, 0, 96, {"--scale", "1.75"}, 1.75},
        {"1920 x 1080 with a panel at 1.75", {1920, 1080}, 32, 96, {"--scale", "1.75"}, 1.72},
        {"3840 x 2160 at 4", {3840, 2160}, 0, 96, {"--scale", "4"}, 3.64},
        {"1920 x 1080 at a desktop scale of 2", {1920, 1080}, 0, 192, {}, 1.69},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        XSession x(c.screen);
        ASSERT_TRUE(x.Started()) << "Xvfb must start";
        WindowManager manager(x, c.panel);
        ASSERT_TRUE(manager.Ready()) << "openbox must start";
        if (c.dpi != 96)
            x.Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-f"), QStringLiteral("RESOURCE_MANAGER"),
                                            QStringLiteral("8s"), QStringLiteral("-set"), QStringLiteral("RESOURCE_MANAGER"),
                                            QStringLiteral("Xft.dpi:\t%1\n").arg(c.dpi)});
        GameProcess game(x, {}, {}, c.arguments);
        const auto window = x.WaitForWindow(MainCaption);
        ASSERT_TRUE(window) << game.State();
        const QRect area = manager.WorkArea();
        QRect client;
        std::optional<QRect> frame;
        // The window is moved once more when its frame is known.
        WaitUntil([&] {
            frame = manager.Frame(*window, &client);
            return frame && area.contains(*frame);
        });
        ASSERT_TRUE(frame) << "openbox frames the window";
        EXPECT_TRUE(area.contains(*frame)) << "frame at " << frame->x() << "," << frame->y() << " " << frame->width()
                                           << "x" << frame->height();
        EXPECT_LE(std::abs(client.width() - 580 * c.drawn), 1) << client.width();
        EXPECT_LE(std::abs(client.height() - 580 * c.drawn), 1) << client.height();
        if (c.drawn == 1) {
            EXPECT_EQ(frame->topLeft(), QPoint(270, 159)) << "at scale 1 the window stands where it is put";
        }
        // The line is written before any window is made: it waits in the pipe by now.
        QString err;
        const bool shrunk = c.drawn != 1 && !(c.arguments.size() == 2 && c.arguments[1].toDouble() == c.drawn);
        WaitUntil([&] {
            game.Process().waitForReadyRead(0);
            err += QString::fromLocal8Bit(game.Process().readAllStandardError());
            return !shrunk || err.contains(QStringLiteral("масштаб"));
        });
        EXPECT_EQ(err.count(QStringLiteral("масштаб")), shrunk ? 2 : 0) << err.toStdString();
        if (shrunk) {
            EXPECT_TRUE(err.contains(QStringLiteral("в масштабе %1").arg(c.drawn))) << err.toStdString();
        }
    }
}

} // namespace
