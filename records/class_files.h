// The teacher's command that makes a class's files: an empty record table and the class history beside it.
#pragma once

#include <QString>

#include "records/not_kept.h"

struct TClassFiles {
    // Why a file could not be made; a file that could not be given its group and mode is taken away again.
    // The history is not made when the table could not be.
    TTableTrouble TableTrouble;
    TTableTrouble HistoryTrouble;
    // Found already and left exactly as it was.
    bool TableExisted = false;
    bool HistoryExisted = false;
};

// Mode of a class table: the teacher and the class read and write it.
constexpr unsigned ClassTableMode = 0660;
// Mode of a class history: the class may only add to it; only the teacher reads it.
constexpr unsigned ClassHistoryMode = 0620;

// Makes an empty table at the absolute `path` (a table of no result yet, which any score above 0 enters) and the
// class history beside it, each in the group of its folder, each only when missing. Their path is walked as the
// class table's is; the folder must exist.
TClassFiles MakeClassFiles(const QString& path);
