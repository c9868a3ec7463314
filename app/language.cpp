// Choosing the program's language from the locale, and loading its translation from the resources.
#include "app/language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <algorithm>
#include <memory>

#include "ui/application.h"

namespace {

TLanguage Chosen = TLanguage::Russian;
// The chosen language's texts, kept to the end of the program; handed to the application object once it exists.
std::unique_ptr<QTranslator>& Loaded()
{
    static std::unique_ptr<QTranslator> texts;
    return texts;
}
bool Installed = false;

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
QString CodeOf(const QString& uiLanguage)
{
    qsizetype end = uiLanguage.size();
    for (const QChar mark : {QLatin1Char('-'), QLatin1Char('_')})
        if (const qsizetype at = uiLanguage.indexOf(mark); at >= 0)
            end = std::min(end, at);
    return uiLanguage.left(end).toLower();
}

constexpr TLanguage Spoken[] = {TLanguage::Russian, TLanguage::English, TLanguage::Ukrainian, TLanguage::German};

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
    for (const QString& uiLanguage : uiLanguages) {
        const QString code = CodeOf(uiLanguage);
        for (const TLanguage language : Spoken)
            if (code == LanguageCode(language))
                return language;
    }
    // A player who reads none of them more likely reads English than Russian.
    return TLanguage::English;
}

TLanguage DesktopLanguage()
{
    const QByteArray locale = MessagesLocale();
    // The C locale asks nothing of QLocale, so a game started with no locale does just what it always did.
    return IsCLocale(locale) ? TLanguage::Russian : LanguageFor(locale, QLocale::system().uiLanguages());
}

QString LanguageCode(TLanguage language)
{
    switch (language) {
    case TLanguage::Russian:
        return QStringLiteral("ru");
    case TLanguage::English:
        return QStringLiteral("en");
    case TLanguage::Ukrainian:
        return QStringLiteral("uk");
    case TLanguage::German:
        break;
    }
    return QStringLiteral("de");
}

void UseLanguage(TLanguage language)
{
    auto texts = std::make_unique<QTranslator>();
    // Without its translation the program stays as it was rather than half in another language.
    if (!texts->load(QStringLiteral(":/i18n/zelmar_") + LanguageCode(language) + QStringLiteral(".qm")))
        return;
    if (Installed)
        QCoreApplication::removeTranslator(Loaded().get());
    Loaded() = std::move(texts);
    Chosen = language;
    ChooseQtTranslation(QStringLiteral("qtbase_") + LanguageCode(language));
    if (Installed)
        QCoreApplication::installTranslator(Loaded().get());
}

TLanguage ProgramLanguage() { return Chosen; }

void InstallLanguage()
{
    if (Loaded() && !Installed)
        Installed = QCoreApplication::installTranslator(Loaded().get());
}

QString BeforeApplication::translate(const char* context, const char* sourceText)
{
    if (Loaded())
        if (QString text = Loaded()->translate(context, sourceText); !text.isEmpty())
            return text;
    return QString::fromUtf8(sourceText);
}
