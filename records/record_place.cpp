// The places of the table file.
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

TRecordPlace ClassRecordPlace(const QString& path) { return TRecordPlace{path, {}, false, true}; }
