// The application object, made at a scale at which the main window fits its screen.
#pragma once

#include <QSize>
#include <memory>

#include "ui/application.h"

// Makes the application object. Qt fixes its scale as the object is made, so the screen is measured then: when a
// window of this logical size, with a usual frame, would not fit the primary screen's available area at the scale in
// effect (--scale, the desktop's own, QT_SCALE_FACTOR), the object is made again, before any window exists, at the
// largest scale that fits, never below 1, and one line on stderr says so.
std::unique_ptr<TApplication> MakeFittedApplication(int& argc, char** argv, QSize window);
