// Where a window stands on screens of many sizes and scales: where it was put while it fits there, else inside the
// available area, centred, with the bottom of one taller than the area inside it.
#include <gtest/gtest.h>

#include <QMargins>
#include <QtMath>

#include "ui/screen_fit.h"

namespace {

// Checks FittedFramePlace, which takes a window's frame and the available area and gives the
// frame's upper left corner. The first test crosses all the screens, scales, windows and frames of
// the tables, converts device pixels to logical ones, and judges each result by rules instead of
// stored positions. The other two pin down single situations: usual unscaled screens, where
// nothing may move, and a screen at 1.75, where the main window must.
struct Screen {
    const char* name;
    QSize pixels;
    // What a desktop keeps for itself at the top, in pixels (a panel).
    int panel;
};

struct Window {
    const char* name;
    QRect client; // logical pixels, where the window is put
};

const Screen Screens[] = {
    {"1920 x 1080", {1920, 1080}, 0}, {"1920 x 1080 with a panel", {1920, 1080}, 32}, {"1366 x 768", {1366, 768}, 0},
    {"1280 x 1024", {1280, 1024}, 0}, {"1024 x 768", {1024, 768}, 0},  {"800 x 600", {800, 600}, 0},
};
const double Scales[] = {1, 1.25, 1.5, 1.75, 2, 3, 4};
const Window Windows[] = {
    {"main", {270, 159, 580, 580}},  {"end", {418, 249, 300, 195}}, {"name", {411, 275, 300, 125}},
    {"rules, centred on 1920 x 1080", {680, 411, 561, 259}},
};
// No window manager, and one that draws a title bar and a thin border, in device pixels.
const QMargins Frames[] = {{0, 0, 0, 0}, {1, 24, 1, 1}};

QRect Scaled(const QRect& r, double scale)
{
    return QRect(qRound(r.left() / scale), qRound(r.top() / scale), qRound(r.width() / scale), qRound(r.height() / scale));
}

TEST(ScreenFit, AWindowStaysWhileItFitsAndIsMovedInsideTheAreaWhenNot)
{
    for (const Screen& screen : Screens)
        for (const double scale : Scales)
            for (const Window& window : Windows)
                for (const QMargins& device : Frames) {
                    SCOPED_TRACE(::testing::Message() << screen.name << " at " << scale << ", " << window.name
                                                      << (device.isNull() ? "" : ", framed"));
                    const QRect area = Scaled(QRect(0, screen.panel, screen.pixels.width(), screen.pixels.height() - screen.panel), scale);
                    // The frame's thickness is rounded up so that it is not underestimated: a
                    // title bar of 24 at 1.75 is 13.7 and counts as 14.
                    const QMargins frameMargins(qCeil(device.left() / scale), qCeil(device.top() / scale),
                                                qCeil(device.right() / scale), qCeil(device.bottom() / scale));
                    const QRect frame = window.client.marginsAdded(frameMargins);
                    const QRect placed(FittedFramePlace(frame, area), frame.size());
                    if (area.contains(frame)) {
                        EXPECT_EQ(placed, frame) << "it fits where it is put";
                        continue;
                    }
                    // A rectangle's centre is a whole pixel, so an odd difference in width can put
                    // the two centres one apart. This holds for a window wider than the area as
                    // well, which then sticks out on both sides.
                    EXPECT_LE(std::abs(placed.center().x() - area.center().x()), 1) << "centred across";
                    if (frame.width() <= area.width()) {
                        EXPECT_TRUE(placed.left() >= area.left() && placed.right() <= area.right()) << "inside across";
                    }
                    if (frame.height() <= area.height()) {
                        EXPECT_TRUE(placed.top() >= area.top() && placed.bottom() <= area.bottom()) << "inside down";
                        EXPECT_LE(std::abs(placed.center().y() - area.center().y()), 1) << "centred";
                    } else {
                        // At 2 on 1920 x 1080 the area is 540 high and the unframed main window
                        // 580, so its bottom row is 539 and its top -40.
                        EXPECT_EQ(placed.bottom(), area.bottom()) << "the bottom rows, where rows arrive, stay on the screen";
                    }
                }
}

TEST(ScreenFit, UnscaledOnAUsualScreenEveryWindowStandsWhereItIsPut)
{
    for (const QSize pixels : {QSize(1920, 1080), QSize(1366, 768), QSize(1280, 1024)})
        for (const Window& window : Windows) {
            // The tightest fit is the main window on 1366 x 768: with its frame it runs from y 135
            // to 739, still above the last row, 767.
            const QRect frame = window.client.marginsAdded(Frames[1]);
            EXPECT_EQ(FittedFramePlace(frame, QRect(QPoint(0, 0), pixels)), frame.topLeft())
                << window.name << " on " << pixels.width() << " x " << pixels.height();
        }
}

TEST(ScreenFit, AProjectorAtOnePointSevenFiveShowsTheWholeMainWindow)
{
    // The area is 1097 x 617. The main window would end at 739 where it is put, yet its height of
    // 580, or 595 with the frame, does fit, so it has to move.
    const QRect area(0, 0, qRound(1920 / 1.75), qRound(1080 / 1.75));
    for (const QMargins& frame : {QMargins(), QMargins(1, 14, 1, 1)}) {
        const QRect wanted = QRect(270, 159, 580, 580).marginsAdded(frame);
        const QRect placed(FittedFramePlace(wanted, area), wanted.size());
        EXPECT_NE(placed.topLeft(), wanted.topLeft()) << "at its place the lowest rows would be off the screen";
        EXPECT_TRUE(area.contains(placed));
    }
}

} // namespace

// The scale the main window is drawn at on a table of screens, in device pixels, with the room a desktop keeps for
// its panel; a desktop scale of 2 is the platform's own, on top of which the scale asked for applies.
struct ScaleCase {
    const char* screen;
    QSize available;
    double desktopScale;
    double scale; // the whole drawing scale in effect as asked: the desktop's times the game's
    double drawn;
};

const ScaleCase ScaleCases[] = {
    {"1280 x 1024", {1280, 1024}, 1, 1, 1},
    {"1280 x 1024", {1280, 1024}, 1, 1.75, 1.68},
    {"1280 x 1024", {1280, 1024}, 1, 2, 1.68},
    {"1280 x 1024", {1280, 1024}, 1, 4, 1.68},
    {"1920 x 1080", {1920, 1080}, 1, 1, 1},
    {"1920 x 1080", {1920, 1080}, 1, 1.75, 1.75},
    {"1920 x 1080", {1920, 1080}, 1, 2, 1.77},
    {"1920 x 1080", {1920, 1080}, 1, 4, 1.77},
    {"1920 x 1080 with a panel", {1920, 1048}, 1, 1, 1},
    {"1920 x 1080 with a panel", {1920, 1048}, 1, 1.75, 1.72},
    {"1920 x 1080 with a panel", {1920, 1048}, 1, 2, 1.72},
    {"1920 x 1080 with a panel", {1920, 1048}, 1, 4, 1.72},
    {"3840 x 2160", {3840, 2160}, 1, 1.75, 1.75},
    {"3840 x 2160", {3840, 2160}, 1, 2, 2},
    {"3840 x 2160", {3840, 2160}, 1, 4, 3.64},
    {"1920 x 1080 at a desktop scale of 2", {1920, 1080}, 2, 2, 1.69},
    {"1920 x 1080 with a panel at a desktop scale of 2", {1920, 1016}, 2, 2, 1.58},
    {"3840 x 2160 at a desktop scale of 2", {3840, 2160}, 2, 2, 2},
    {"3840 x 2160 at a desktop scale of 2, and 2 asked", {3840, 2160}, 2, 4, 3.55},
    {"800 x 600, too small at any scale", {800, 600}, 1, 2, 1},
};

TEST(ScreenFit, AWindowTooLargeForItsScreenIsDrawnAtTheLargestScaleThatFitsNeverBelowOne)
{
    const QSize main(580, 580);
    for (const ScaleCase& c : ScaleCases) {
        SCOPED_TRACE(::testing::Message() << c.screen << " at " << c.scale);
        const TScreenRoom room{c.available, c.desktopScale};
        const double drawn = FittingScale(main, c.scale, room);
        EXPECT_DOUBLE_EQ(drawn, c.drawn);
        if (drawn == 1 && c.drawn == 1)
            continue;
        const auto withFrame = [&](double scale) {
            return QSize(qCeil(main.width() * scale), qCeil(main.height() * scale)) +
                   QSize(FrameAllowance.left() + FrameAllowance.right(), FrameAllowance.top() + FrameAllowance.bottom()) *
                       c.desktopScale;
        };
        const auto inside = [&](QSize size) { return size.width() <= c.available.width() && size.height() <= c.available.height(); };
        EXPECT_TRUE(inside(withFrame(drawn))) << "the window and its frame fit";
        if (drawn < c.scale) {
            EXPECT_FALSE(inside(withFrame(drawn + 0.01))) << "a hundredth more would not";
        }
    }
}
