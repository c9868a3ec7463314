// UsePrivateHome and UseCopiesAnotherUserCanRead.
#include "tests/support/private_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Prepares the environment of a program before a test starts it. One function points it to new
// home and settings folders; the other finds file names inside option strings, copies those files
// into a temporary folder and rewrites the strings to name the copies. That folder must last as
// long as the program runs.
constexpr auto Readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
constexpr auto Enterable = Readable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther | QFile::WriteOwner;

// The copy of a file in `dir`, readable by all; the file itself when it cannot be copied.
QString Copied(const QString& file, const QTemporaryDir& dir)
{
    const QString copy = dir.filePath(QFileInfo(file).fileName());
    // QFile::copy does not overwrite, so a copy already there is used again instead of counting as
    // a failure.
    if (QFile::exists(copy) || (QFile::copy(file, copy) && QFile::setPermissions(copy, Readable)))
        return copy;
    return file;
}

// Each `key=file` option among those parted by `separator`, its file copied.
QString WithCopies(const QString& options, QChar separator, const QString& key, const QTemporaryDir& dir)
{
    QStringList parts = options.split(separator);
    // "offscreen:configfile=/a/b.json" splits in two; only the second part starts with the key and
    // gets a new path.
    for (QString& part : parts) {
        if (part.startsWith(key))
            part = key + Copied(part.mid(key.size()), dir);
    }
    return parts.join(separator);
}

} // namespace

QString SharedTemporaryTemplate() { return QStringLiteral("/tmp/zelmar-test-XXXXXX"); }

void UsePrivateHome(QProcessEnvironment& env, const QString& folder)
{
    const QString home = folder + QStringLiteral("/home");
    const QString system = folder + QStringLiteral("/xdg");
    QDir().mkpath(home);
    QDir().mkpath(system);
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), system);
}

void UseCopiesAnotherUserCanRead(QProcessEnvironment& env, const QTemporaryDir& dir)
{
    QFile::setPermissions(dir.path(), Enterable);
    const QString platform = QStringLiteral("QT_QPA_PLATFORM");
    // A variable that is not set stays unset, rather than being added with an empty value.
    if (env.contains(platform))
        env.insert(platform, WithCopies(env.value(platform), QLatin1Char(':'), QStringLiteral("configfile="), dir));
    const QString leaks = QStringLiteral("LSAN_OPTIONS");
    if (env.contains(leaks))
        env.insert(leaks, WithCopies(env.value(leaks), QLatin1Char(':'), QStringLiteral("suppressions="), dir));
}
