// The base of the game's secondary windows: a dialog whose every way of closing but OK gives Cancel.
#pragma once

#include <QDialog>

#include "core/modal.h"

class QHideEvent;
class QShowEvent;

class TForm : public QDialog {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);

    // Shows the window without waiting and brings it to the front.
    void ShowAndRaise();

signals:
    // The window was closed or hidden; not sent when it is only minimised with its desktop.
    void Hidden();

protected:
    // Escape, the close box and the system's close command all close with result 2.
    void reject() override;
    void hideEvent(QHideEvent* event) override;
    // Wherever the window was put, it is kept inside its screen; a window that places itself on showing does so
    // before it calls this.
    void showEvent(QShowEvent* event) override;
};
