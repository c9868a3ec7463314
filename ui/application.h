// The application object: a QApplication whose event delivery never lets an exception through.
#pragma once

#include <QApplication>

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

class QIcon;

// What every start of the program sets up before its windows: the title, the icon, the font map, and Qt's own
// buttons (message boxes) in Russian like the rest of the game.
void SetUpApplication(const QString& title, const QIcon& icon);

// Maps the window fonts the layouts name onto the metric twins and fixed-pitch fonts this system has.
void InstallFontSubstitutes();
