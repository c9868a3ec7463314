// The two places of the table file and the loading and saving that follow from them.
#include "records/record_place.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

TRecordPlace PortableRecordPlace() { return TRecordPlace{DefaultRecordPath(), {}, false}; }

TRecordPlace UserRecordPlace()
{
    // Without a home the data folder would be under "/": the program then keeps no table rather than one there.
    const bool homeless = qEnvironmentVariableIsEmpty("HOME") && qEnvironmentVariableIsEmpty("XDG_DATA_HOME");
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (homeless || folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return TRecordPlace{{}, DefaultRecordPath(), false};
    return TRecordPlace{QDir(folder).filePath(QLatin1String(RecordFileName)), DefaultRecordPath(), true};
}

bool LoadRecordTable(const TRecordPlace& place, TRecordLines& lines) noexcept
{
    try {
        const QFileInfo own(place.Path);
        if (!place.StartingTable.isEmpty() && !own.exists() && !own.isSymLink()) {
            // A starting table that cannot be read only means the user starts from the defaults.
            LoadRecordFile(place.StartingTable, lines);
            return true;
        }
    } catch (...) {
        // Carries on with the place's own file alone.
    }
    return LoadRecordFile(place.Path, lines);
}

bool SaveRecordTable(const TRecordPlace& place, const TRecordLines& lines) noexcept
{
    if (place.Path.isEmpty())
        return false;
    try {
        if (place.MakeFolders && !QDir().mkpath(QFileInfo(place.Path).absolutePath()))
            return false;
    } catch (...) {
        return false;
    }
    return SaveRecordFile(place.Path, lines);
}
