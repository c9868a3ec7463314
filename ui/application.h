// The application object: a QApplication whose event delivery never lets an exception through.
#pragma once

#include "core/font_substitutes.h"

#include <QApplication>

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

class QIcon;

// What every start of the program sets up before its windows: the title, the icon and the font map.
void SetUpApplication(const QString& title, const QIcon& icon);

// Qt's own buttons (message boxes) in the game's language, Russian unless another was chosen; once, however often
// it is called. Only the windows after the first frame have them, so it waits until then.
void InstallQtTranslation();
// The file of Qt's own translation that InstallQtTranslation loads, "qtbase_ru" unless chosen otherwise; a file
// that does not exist leaves Qt's own English.
void ChooseQtTranslation(const QString& name);

