// Focus comes home: when any dialog of the program closes, its secondary windows and message boxes alike, the
// main window is made active again, and a screen reader says its short name.
#pragma once

#include <QObject>

#include "core/posted_call.h"

class QWidget;

class TFocusHome : public QObject {
public:
    // Watches every dialog of the application for as long as the main window lives.
    explicit TFocusHome(QWidget& main);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // After the closing has run its course: a dialog that follows at once (the end dialog after the name
    // prompt) keeps the focus, and a main window the player minimised stays so.
    void ComeHome();

    QWidget& FMain;
    TPostedCall FCall;
};
