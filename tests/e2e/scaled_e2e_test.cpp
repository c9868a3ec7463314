// The real program at a scale of 2 in a real X server: a window of twice the pixels, its board
// drawn from the 2x pictures.
#include <gtest/gtest.h>

#include "tests/e2e/x_session.h"

namespace {

const QString MainCaption = QStringLiteral("^Zelmar\\. Версия 1\\.0\\.1\\.47$");
constexpr int Scale = 2;

// True when the image is a plain enlargement: every 2 x 2 block of one colour.
bool MadeOfDoubledPixels(const QImage& image)
{
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            if (image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p || image.pixel(x + 1, y + 1) != p)
                return false;
        }
    return true;
}

// Colour by colour: the screenshot and the picture differ in their unused alpha bytes.
bool SamePixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (qRgb(qRed(a.pixel(x, y)), qGreen(a.pixel(x, y)), qBlue(a.pixel(x, y))) !=
                qRgb(qRed(b.pixel(x, y)), qGreen(b.pixel(x, y)), qBlue(b.pixel(x, y))))
                return false;
    return true;
}

// A 2x picture as plain screen pixels (Qt reads the "@2x" name as a pixel ratio of 2).
QImage Picture2x(const char* name)
{
    QImage image = QImage(QStringLiteral(":/images/%1@2x.png").arg(QLatin1String(name)));
    image = image.convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

TEST(EndToEndAtScaleTwo, WindowIsTwiceTheSizeAndItsFirstRowIsDrawnFromTheLargerTiles)
{
    XSession x(QSize(1920, 1600));
    ASSERT_TRUE(x.Started()) << "Xvfb must start";
    GameProcess game(x, {}, {QStringLiteral("QT_SCALE_FACTOR=2")});
    const auto window = x.WaitForWindow(MainCaption);
    ASSERT_TRUE(window) << "the main window shows with its version caption";
    const QRect client = x.Geometry(*window);
    EXPECT_EQ(client.size(), QSize(580, 580) * Scale);

    // The leftmost tile of the first row, in the screen's pixels: the board is at (1, 87) in the window.
    const QImage tile = Picture2x("IMG0");
    ASSERT_EQ(tile.size(), QSize(100, 124));
    const QPoint tileAt = client.topLeft() + QPoint(1 + 80, 41 + 46 + 331) * Scale;
    QImage shown;
    WaitUntil([&] {
        shown = x.Screenshot().copy(QRect(tileAt, tile.size())).convertToFormat(QImage::Format_RGB32);
        return SamePixels(shown, tile);
    });
    EXPECT_TRUE(SamePixels(shown, tile)) << "the first row's leftmost tile is the 2x picture, pixel for pixel";
    EXPECT_FALSE(MadeOfDoubledPixels(shown));

    const QImage screen = x.Screenshot();
    const QPoint boardAt = client.topLeft() + QPoint(1, 41 + 46) * Scale;
    EXPECT_FALSE(MadeOfDoubledPixels(screen.copy(QRect(boardAt, QSize(578, 300) * Scale)))) << "the background";
    EXPECT_FALSE(MadeOfDoubledPixels(screen.copy(QRect(boardAt + QPoint(0, 331 * Scale), QSize(80, 62) * Scale))))
        << "the row's target number";
    const QRect topStrip(client.topLeft() + QPoint(1, 42) * Scale, QSize(578, 45) * Scale);
    EXPECT_FALSE(MadeOfDoubledPixels(screen.copy(topStrip))) << "the top strip";

    // A click at the tile's place on the screen toggles it, as the pointer's logical position lands on it.
    const QPoint centre = tileAt + QPoint(25, 31) * Scale;
    x.Run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(centre.x()),
                                      QString::number(centre.y()), QStringLiteral("click"), QStringLiteral("1")});
    const QImage one = Picture2x("IMG1");
    const QImage solvedOne = Picture2x("IMG1R");
    // A row of 128 is solved by the click and may have left again by the time a slow screenshot looks.
    const QImage gone = Picture2x("IMGBACK").copy(QRect(QPoint(80, 331) * Scale, tile.size()));
    const bool toggled = WaitUntil([&] {
                             shown = x.Screenshot().copy(QRect(tileAt, tile.size())).convertToFormat(QImage::Format_RGB32);
                             return SamePixels(shown, one) || SamePixels(shown, solvedOne) || SamePixels(shown, gone);
                         }) >= 0;
    EXPECT_TRUE(toggled) << "the clicked tile shows the 2x picture of a 1";
}

} // namespace
