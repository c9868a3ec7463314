// The system scope of the settings, read here alone and only when the table is first needed.
#include "app/class_table.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

#include "records/history_format.h"
#include "records/history_place.h"
#include "records/table_folder.h"

namespace {

// A settings file is a few lines; a larger one is not ours, and reading it whole could take gigabytes.
constexpr off_t SettingsCap = 64 * 1024;

// The files QSettings reads for the system scope, the first that holds a key winning: the program's own file
// in each folder of XDG_CONFIG_DIRS (or /etc/xdg), then the organization's.
QStringList SystemSettingsFiles()
{
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    // The first is the user's own folder, which names no class table.
    if (!folders.isEmpty())
        folders.removeFirst();
    QStringList files;
    for (const QString& folder : folders)
        files << folder + QStringLiteral("/Zelmar/Zelmar.conf");
    for (const QString& folder : folders)
        files << folder + QStringLiteral("/Zelmar.conf");
    return files;
}

// The sentence is given with the file's place in it as %1.
void SayIgnored(const QString& file, const QString& sentence)
{
    const QString line = QStringLiteral("zelmar: ") + sentence.arg(file) + QLatin1Char('\n');
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

// Whether QSettings may read the file: opened here without blocking, it must be a regular file within the cap.
// A missing or unreadable file gives QSettings nothing either.
bool Readable(const QString& file)
{
    const TFd fd(::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat st {};
    if (!fd.Valid() || ::fstat(fd.Get(), &st) != 0)
        return false;
    if (!S_ISREG(st.st_mode)) {
        SayIgnored(file, QCoreApplication::translate("ClassTable", "файл настроек «%1» — не обычный файл, он пропущен"));
        return false;
    }
    if (st.st_size > SettingsCap) {
        SayIgnored(file, QCoreApplication::translate("ClassTable", "файл настроек «%1» больше 64 КиБ, он пропущен"));
        return false;
    }
    return true;
}

} // namespace

QString ClassTableSetting()
{
    const QString key = QStringLiteral("Records/Table");
    for (const QString& file : SystemSettingsFiles()) {
        if (!Readable(file))
            continue;
        const QSettings settings(file, QSettings::IniFormat);
        if (settings.contains(key))
            return settings.value(key).toString();
    }
    return {};
}

TRecordPlace ProgramRecordPlace(bool perUserTable)
{
    const QString classTable = ClassTableSetting();
    if (!classTable.isEmpty())
        return ClassRecordPlace(classTable);
    return perUserTable ? UserRecordPlace() : PortableRecordPlace();
}

std::optional<TRecordPlace> ClassHistoryPlace()
{
    const QString classTable = ClassTableSetting();
    if (classTable.isEmpty())
        return std::nullopt;
    return HistoryPlaceBeside(ClassRecordPlace(classTable), ClassHistoryFileName);
}
