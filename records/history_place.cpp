// HistoryPlaceBeside.
#include "records/history_place.h"

#include <QDir>
#include <QFileInfo>

TRecordPlace HistoryPlaceBeside(const TRecordPlace& table, const char* name)
{
    TRecordPlace place = table;
    // A starting table has no history to start from.
    place.StartingTable.clear();
    if (!table.Path.isEmpty())
        place.Path = QFileInfo(table.Path).dir().filePath(QString::fromLatin1(name));
    return place;
}
