// Openbox on a test's own X server: the frame and caption a player's desktop draws, and the room its panel keeps.
#pragma once

#include <QProcess>
#include <QRect>
#include <QTemporaryDir>

#include "tests/e2e/x_session.h"

class WindowManager {
public:
    // Manages the server's windows; a panel keeps that many pixels at the top of the screen for itself.
    explicit WindowManager(XSession& x, int panel = 0);
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // Whether it runs and has told the server so.
    bool Ready() const { return FReady; }
    // The screen's area left to windows, as the window manager tells it.
    QRect WorkArea();
    // A managed window's whole frame, caption and borders included, once the window manager has framed it;
    // the client's own geometry comes through the second argument.
    std::optional<QRect> Frame(const QString& window, QRect* client = nullptr);

private:
    XSession& FX;
    QTemporaryDir FHome;
    QProcess FProcess;
    bool FReady = false;
};
