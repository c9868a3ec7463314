// The panel: its colour handed to its controls, and its bevel painted over its background.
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
    setAutoFillBackground(colour.isValid());
    if (!colour.isValid())
        return;
    // As the panel's background, and the background its controls take on, as they would from their parent.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colour);
    setPalette(colours);
}

void TPanel::setBevelOuter(TPanelBevel bevel)
{
    FBevelOuter = bevel;
    update();
}

void TPanel::paintEvent(QPaintEvent*)
{
    if (FBevelOuter == bvNone)
        return;
    QPainter painter(this);
    if (FBevelOuter == bvRaised)
        DrawBevel(painter, rect(), BevelLight, BevelShadow);
    else
        DrawBevel(painter, rect(), BevelShadow, BevelLight);
}
