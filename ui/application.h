// The application object: a QApplication whose event delivery never lets an exception through.
#pragma once

#include <QApplication>

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

class QIcon;

// What every start of the program sets up before its windows: the title, the icon and the font map.
void SetUpApplication(const QString& title, const QIcon& icon);

// Qt's own buttons (message boxes) in Russian like the rest of the game; once, however often it is called. Only
// the windows after the first frame have them, so it waits until then.
void InstallQtTranslation();

// Maps the window fonts the layouts name onto the metric twins and fixed-pitch fonts this system has.
void InstallFontSubstitutes();
