// Where the table really is: its path walked from the root, each folder and link judged before it is passed.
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

struct TWalkRules {
    // The class table an administrator names: a link on its way is followed only when root owns it.
    bool ClassTable = false;
};

// Walks the absolute `path` from the root, each component opened in the folder before it without following
// a link (O_PATH | O_NOFOLLOW). A link is read and resolved here, relative targets and ".." from the link's
// own folder, at most 8 of them. Refused, each with its reason: a step from a folder of an ordinary user to
// a folder, link or table of another ordinary user; a link in a folder others may write that neither the
// folder's owner nor the player made; for the class table, a link root does not own.
TTableTrouble FindTableEntry(const std::string& path, const TWalkRules& rules, TTableEntry& out);

// A step from a folder to an entry in it that changes hands between two ordinary users.
bool ForeignStep(const struct stat& folder, const struct stat& entry);
