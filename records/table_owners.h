// Whose files are the class's: the only files the game takes for a table, and when others may change one.
#pragma once

#include <sys/stat.h>

#include "records/not_kept.h"
#include "records/table_lock.h"

// Only the class's own files are tables: one of root's, the player's or the folder owner's, or anyone's in a
// folder only its owner (or root) may write. Any other file is another user's, planted or left; it is not
// even read. A file of another owner, always written in place, must have no other name.
TTableTrouble NotTheClasssOwn(const TTableLock& lock);

// Whether another user may change the table `file` or its folder: only then can a result vanish after it was
// written.
bool OthersMayChange(const TTableLock& lock, const struct stat& file);
