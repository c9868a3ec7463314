// Where the table file lives: beside a build-tree or portable copy, or in each user's data folder when installed.
#pragma once

#include <QString>

#include "records/record_file.h"

struct TRecordPlace {
    // The file the table is read from and written to; empty when there is nowhere to keep it.
    QString Path;
    // Read instead while Path does not exist yet, then saved to Path: an administrator's starting table.
    QString StartingTable;
    // Whether the first save creates the folders that lead to Path.
    bool MakeFolders = false;
    // Named by the Records/Table setting: a path that names no table is told as the setting's fault.
    bool FromSetting = false;
};

// "zelmar.dat" beside the executable, as a build-tree or portable copy keeps it.
TRecordPlace PortableRecordPlace();
// "zelmar.dat" in the user's data folder, starting from a table beside the executable when one is there.
TRecordPlace UserRecordPlace();
// The one table an administrator names for every user of the machine; its folder is never created.
TRecordPlace ClassRecordPlace(const QString& path);
