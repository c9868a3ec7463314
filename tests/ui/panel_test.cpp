// The panel: the colour it hands to its controls, and its bevel's edges and corners, sharp at whole scales and
// blended where a fractional scale splits a pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QtMath>

#include "ui/panel.h"

namespace {

// Paints panels into an off-screen image and compares single pixels. Render turns a widget and a
// pixel ratio into that image; BlackPanel supplies the 10 x 6 black panel the two bevel tests
// share, while the last test starts from a panel that has no colour yet. White and Grey are the
// two bevel colours, which change sides between raised and lowered.
const QRgb Black = 0xFF000000, White = 0xFFFFFFFF, Grey = 0xFF808080;

QImage Render(QWidget& widget, qreal ratio)
{
    QImage image(qCeil(widget.width() * ratio), qCeil(widget.height() * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // Green is a colour no test expects, so a pixel the widget leaves unpainted fails its
    // comparison.
    image.fill(Qt::green);
    widget.render(&image);
    return image;
}

struct BlackPanel {
    explicit BlackPanel(TPanel::TPanelBevel bevel)
    {
        Panel.resize(10, 6);
        Panel.setColor(Qt::black);
        Panel.setBevelOuter(bevel);
    }
    TPanel Panel;
};

} // namespace

TEST(Panel, TheUpperAndLeftEdgesOwnTheCornersTheyShare)
{
    struct Case {
        TPanel::TPanelBevel Bevel;
        QRgb UpperLeft, LowerRight;
    };
    // Without a bevel both edge colours are the panel's own black, so the same pixel table serves
    // that case too.
    const Case cases[] = {{TPanel::bvRaised, White, Grey}, {TPanel::bvLowered, Grey, White}, {TPanel::bvNone, Black, Black}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Bevel));
        BlackPanel p(c.Bevel);
        const QImage image = Render(p.Panel, 1);
        const struct {
            QPoint At;
            QRgb Colour;
        } pixels[] = {
            {{0, 0}, c.UpperLeft},  {{9, 0}, c.UpperLeft},  {{0, 5}, c.UpperLeft}, {{4, 0}, c.UpperLeft},
            {{0, 3}, c.UpperLeft},  {{9, 5}, c.LowerRight}, {{9, 1}, c.LowerRight}, {{1, 5}, c.LowerRight},
            {{4, 5}, c.LowerRight}, {{1, 1}, Black},        {{8, 4}, Black},
        };
        for (const auto& px : pixels)
            EXPECT_EQ(image.pixel(px.At), px.Colour) << px.At.x() << "," << px.At.y();
    }
}

// At 1.5 an edge of one pixel covers one device pixel and half of the next, which is blended with the panel.
TEST(Panel, AtAFractionalScaleAnEdgeBlendsIntoTheDevicePixelItHalfCovers)
{
    BlackPanel p(TPanel::bvRaised);
    const QImage image = Render(p.Panel, 1.5);
    ASSERT_EQ(image.size(), QSize(15, 9));
    EXPECT_EQ(image.pixel(7, 0), White);
    EXPECT_NEAR(qRed(image.pixel(7, 1)), 0x80, 2) << "half white over black";
    EXPECT_EQ(image.pixel(7, 2), Black);
    EXPECT_EQ(image.pixel(14, 4), Grey);
    // The right edge starts at 9 x 1.5 = 13.5, so column 13 is half covered: 0x80 over black gives
    // 0x40.
    EXPECT_NEAR(qRed(image.pixel(13, 4)), 0x40, 2) << "half grey over black";
    // Column 14 lies wholly in the right edge and row 1 is half covered by the upper one: (0xFF +
    // 0x80) / 2 is about 0xC0. With the edges drawn in the other order the grey would cover the
    // white.
    EXPECT_NEAR(qRed(image.pixel(14, 1)), 0xC0, 2) << "the corner: the upper edge's half over the right edge";
}

TEST(Panel, ItsControlsTakeOnItsColourAsTheirBackground)
{
    TPanel panel;
    auto* label = new QLabel(&panel);
    EXPECT_FALSE(panel.autoFillBackground()) << "without a colour, the parent's background shows";
    panel.setColor(QColor(0x14, 0x30, 0x50));
    EXPECT_TRUE(panel.autoFillBackground());
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(0x14, 0x30, 0x50));
    EXPECT_EQ(Render(panel, 1).pixel(5, 5), QColor(0x14, 0x30, 0x50).rgb());
}
