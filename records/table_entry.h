// Where the table really is: its name followed through the links that may be followed, to an entry that is none.
#pragma once

#include <string>

#include "records/not_kept.h"
#include "records/table_folder.h"

struct TTableEntry {
    // The folder the entry is in, and its name there.
    TTableFolder Folder;
    std::string Name;
    // The entry as found: missing, or anything but a link.
    TFolderEntry Found;
};

// Follows `name` in `start` through at most a few links, each judged by the folder it lies in. A link that
// may not be followed, a folder missing on the way or too many links is a trouble.
TTableTrouble FindTableEntry(const TTableFolder& start, const std::string& name, TTableEntry& out);
