// TPanel.
#include "ui/panel.h"

#include <QPainter>
#include <QPalette>

#include "ui/bevel.h"

namespace {

const QColor BevelLight(0xFF, 0xFF, 0xFF);
const QColor BevelShadow(0x80, 0x80, 0x80);

} // namespace

TPanel::TPanel(QWidget* parent) : QFrame(parent) {}

void TPanel::setColor(const QColor& colour)
{
    FColor = colour;
    // As the panel's background, and the background its controls take on, as they would from their parent.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colour);
    setPalette(colours);
    setAutoFillBackground(colour.isValid());
}

void TPanel::setBevelOuter(TPanelBevel bevel)
{
    FBevelOuter = bevel;
    update();
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (FBevelOuter == bvRaised)
        DrawBevel(painter, rect(), BevelLight, BevelShadow);
    else if (FBevelOuter == bvLowered)
        DrawBevel(painter, rect(), BevelShadow, BevelLight);
}
