// The layouts' panel: a plain colour with an optional outer bevel of one pixel, painted by the panel itself.
#pragma once

#include <QColor>
#include <QFrame>
#include <cstdint>

// A layout places it as a promoted QFrame (header "ui/panel.h") and sets Color and BevelOuter there.
class TPanel : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QColor Color READ Color WRITE setColor)
    Q_PROPERTY(TPanelBevel BevelOuter READ BevelOuter WRITE setBevelOuter)

public:
    enum TPanelBevel : uint8_t { bvNone = 0, bvLowered = 1, bvRaised = 2 };
    Q_ENUM(TPanelBevel)

    // No colour of its own (the parent's background shows) and no bevel.
    explicit TPanel(QWidget* parent = nullptr);

    QColor Color() const { return FColor; }
    // Named as uic calls them for the layout's properties.
    void setColor(const QColor& colour);
    TPanelBevel BevelOuter() const { return FBevelOuter; }
    void setBevelOuter(TPanelBevel bevel);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor FColor;
    TPanelBevel FBevelOuter = bvNone;
};
