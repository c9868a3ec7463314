// TApplication, and the application's name, icon and fonts.
#include "ui/application.h"

#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>
#include <utility>

#include "core/errors.h"
#include "core/font_substitutes.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    // Qt's event loop isn't written for exceptions passing through it, so what a handler throws
    // ends here; catch (...) also takes types not derived from std::exception.
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportCurrentException();
        return true;
    }
}

void SetUpApplication(const QString& title, const QIcon& icon)
{
    QApplication::setApplicationName(title);
    QApplication::setWindowIcon(icon);
    InstallFontSubstitutes();
}

namespace {

QString& QtTranslationName()
{
    static QString name = QStringLiteral("qtbase_ru");
    return name;
}

} // namespace

// Has an effect only before the first InstallQtTranslation, which reads the name once.
void ChooseQtTranslation(const QString& name) { QtTranslationName() = name; }

void InstallQtTranslation()
{
    static bool installed = false;
    // The flag is set before loading, so a failed load is not tried again.
    if (std::exchange(installed, true))
        return;
    // installTranslator takes no ownership: the application as parent keeps the translator alive.
    auto* translation = new QTranslator(qApp);
    if (translation->load(QtTranslationName(), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translation);
    else
        delete translation;
}
