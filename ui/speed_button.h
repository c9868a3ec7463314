// The layouts' flat speed button: its picture on the parent's background, a thin bevel only under the pointer.
#pragma once

#include <QToolButton>

// A layout places it as a promoted QToolButton (header "ui/speed_button.h"); its picture is the button's icon.
class TSpeedButton : public QToolButton {
    Q_OBJECT

public:
    explicit TSpeedButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
