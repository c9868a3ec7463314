// The application object: a QApplication whose event delivery never lets an exception through.
#pragma once

#include <QApplication>

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Maps the window fonts the layouts name onto the metric twins and fixed-pitch fonts this system has.
void InstallFontSubstitutes();
