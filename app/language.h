// The program's language, chosen once from the desktop's locale: Russian, in which its texts are written, or a
// translated one.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

enum class TLanguage { Russian, English, Ukrainian, German };

// The locale that names the language of messages, as gettext finds it: LC_ALL, else LC_MESSAGES, else LANG;
// empty when none is set.
QByteArray MessagesLocale();

// A C or POSIX messages locale (none set is C) gives Russian, whatever the UI languages say; otherwise the first
// UI language the program speaks decides, and any other gives English.
TLanguage LanguageFor(const QByteArray& messagesLocale, const QStringList& uiLanguages);

// LanguageFor this process: its environment and QLocale::system().
TLanguage DesktopLanguage();

// The language's code in the names of its translations: "ru", "en", "uk", "de".
QString LanguageCode(TLanguage language);

// Makes the language the program's, before or after the application object exists: its texts, and Qt's own for
// its buttons. Russian's file holds only the forms of the texts with a count. A later call changes the language
// of the texts asked for from then on.
void UseLanguage(TLanguage language);
// The language made the program's; Russian until another is.
TLanguage ProgramLanguage();
// Hands the language's texts to the application object, which must exist by now.
void InstallLanguage();

namespace BeforeApplication {

// A text in the program's language even before the application object exists, when Qt's own translate has no
// translator to ask yet (the command line, the no-display line). Named translate so that lupdate reads its texts.
QString translate(const char* context, const char* sourceText);

} // namespace BeforeApplication
