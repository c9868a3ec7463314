// The flat speed button: its picture centred on the panel's colour, and a bevel only while the pointer is over it.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "ui/panel.h"
#include "ui/speed_button.h"

namespace {

// Paints a speed button into an image and checks its bevel and picture by single pixels.
// ButtonOnPanel builds a black panel with a 29 x 31 button holding a red 26 x 26 picture; a test
// then sets the button's state and calls Render. Light and Dark are the bevel's two colours, which
// swap when the button is held down.
const QRgb Black = 0xFF000000, Light = 0xFF808080, Dark = 0xFF202020, Red = 0xFFFF0000;

struct ButtonOnPanel {
    ButtonOnPanel()
    {
        Panel.setColor(Qt::black);
        Panel.resize(40, 40);
        Button->setGeometry(0, 0, 29, 31);
        Button->setIconSize(QSize(26, 26));
        QPixmap picture(26, 26);
        picture.fill(Qt::red);
        Button->setIcon(picture);
    }
    QImage Render() const
    {
        QImage image(Button->size(), QImage::Format_RGB32);
        image.fill(Qt::green);
        Button->render(&image);
        return image;
    }
    TPanel Panel;
    // The button is created with the panel as its parent, so Panel has to be declared before it;
    // the panel also deletes it.
    TSpeedButton* Button = new TSpeedButton(&Panel);
};

} // namespace

TEST(SpeedButton, TheBevelFollowsThePointerAndThePress)
{
    struct Case {
        const char* Name;
        bool Over, Down;
        QRgb UpperLeft, LowerRight;
    };
    const Case cases[] = {
        {"at rest", false, false, Black, Black},
        {"under the pointer", true, false, Light, Dark},
        {"held under the pointer", true, true, Dark, Light},
        {"held, the pointer dragged away", false, true, Black, Black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ButtonOnPanel b;
        // The hover state is set by its attribute, so the test needs no real pointer.
        b.Button->setAttribute(Qt::WA_UnderMouse, c.Over);
        b.Button->setDown(c.Down);
        const QImage image = b.Render();
        EXPECT_EQ(image.pixel(0, 0), c.UpperLeft);
        // The upper right and lower left corners belong to the upper and left edges.
        EXPECT_EQ(image.pixel(28, 0), c.UpperLeft);
        EXPECT_EQ(image.pixel(0, 30), c.UpperLeft);
        EXPECT_EQ(image.pixel(28, 15), c.LowerRight);
        EXPECT_EQ(image.pixel(14, 30), c.LowerRight);
        // The picture does not move: centred in the button, with or without its bevel.
        EXPECT_EQ(image.pixel(1, 2), Red);
        // The margins are (29 - 26) / 2 = 1 and (31 - 26) / 2 = 2, so the picture covers x 1 to 26
        // and y 2 to 27, and the pixels just outside show the panel's black.
        EXPECT_EQ(image.pixel(26, 27), Red);
        EXPECT_EQ(image.pixel(27, 15), Black);
        EXPECT_EQ(image.pixel(14, 1), Black);
        EXPECT_EQ(image.pixel(14, 28), Black);
    }
}

TEST(SpeedButton, ADisabledButtonGreysItsPicture)
{
    ButtonOnPanel b;
    b.Button->setEnabled(false);
    const QImage image = b.Render();
    EXPECT_NE(image.pixel(14, 15), Red);
    EXPECT_EQ(image.pixel(0, 0), Black);
}
