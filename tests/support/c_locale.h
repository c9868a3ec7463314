// The built game run in the C locale, which speaks Russian, whatever locale the machine running the tests has.
#pragma once

#include <QProcessEnvironment>

// Every locale variable that could name another language goes; LANG names the one given.
inline void UseLocale(QProcessEnvironment& env, const QString& locale)
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LANG"), locale);
}

// LANG keeps the UTF-8 character set.
inline void UseTheCLocale(QProcessEnvironment& env) { UseLocale(env, QStringLiteral("C.UTF-8")); }
