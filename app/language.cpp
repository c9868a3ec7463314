// Choosing the program's language from the locale, and loading its translation from the resources.
#include "app/language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <algorithm>

#include "ui/application.h"

namespace {

// Built from translations/zelmar_en.ts into the resources.
const QString EnglishTexts = QStringLiteral(":/i18n/zelmar_en.qm");

TLanguage Chosen = TLanguage::Russian;
QTranslator* Loaded = nullptr;

// "C.UTF-8" is the C locale too: a codeset or a modifier names no language.
bool IsCLocale(const QByteArray& locale)
{
    qsizetype end = locale.size();
    for (const char mark : {'.', '@'})
        if (const qsizetype at = locale.indexOf(mark); at >= 0)
            end = std::min(end, at);
    const QByteArray name = locale.left(end);
    return name.isEmpty() || name == "C" || name == "POSIX";
}

// The language alone, before any script or region: "ru-RU", "ru_RU" and "ru" are all "ru".
QString LanguageCode(const QString& uiLanguage)
{
    qsizetype end = uiLanguage.size();
    for (const QChar mark : {QLatin1Char('-'), QLatin1Char('_')})
        if (const qsizetype at = uiLanguage.indexOf(mark); at >= 0)
            end = std::min(end, at);
    return uiLanguage.left(end).toLower();
}

} // namespace

QByteArray MessagesLocale()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const QByteArray value = qgetenv(name); !value.isEmpty())
            return value;
    return {};
}

TLanguage LanguageFor(const QByteArray& messagesLocale, const QStringList& uiLanguages)
{
    if (IsCLocale(messagesLocale))
        return TLanguage::Russian;
    for (const QString& language : uiLanguages) {
        const QString code = LanguageCode(language);
        if (code == QLatin1String("ru"))
            return TLanguage::Russian;
        if (code == QLatin1String("en"))
            return TLanguage::English;
    }
    // A player who does not read Russian more likely reads English.
    return TLanguage::English;
}

TLanguage DesktopLanguage()
{
    const QByteArray locale = MessagesLocale();
    // The C locale asks nothing of QLocale, so a game started with no locale does just what it always did.
    return IsCLocale(locale) ? TLanguage::Russian : LanguageFor(locale, QLocale::system().uiLanguages());
}

void UseLanguage(TLanguage language)
{
    if (language == TLanguage::Russian || Loaded)
        return;
    static QTranslator english;
    // Without its translation the program stays wholly Russian rather than half English.
    if (!english.load(EnglishTexts))
        return;
    Loaded = &english;
    Chosen = TLanguage::English;
    ChooseQtTranslation(QStringLiteral("qtbase_en"));
}

TLanguage ProgramLanguage() { return Chosen; }

void InstallLanguage()
{
    if (Loaded)
        QCoreApplication::installTranslator(Loaded);
}

QString BeforeApplication::translate(const char* context, const char* sourceText)
{
    if (Loaded)
        if (QString text = Loaded->translate(context, sourceText); !text.isEmpty())
            return text;
    return QString::fromUtf8(sourceText);
}
