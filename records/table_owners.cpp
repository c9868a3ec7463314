// NotTheClasssOwn and OthersMayChange.
#include "records/table_owners.h"

#include <unistd.h>

TTableTrouble NotTheClasssOwn(const TTableLock& lock)
{
    const struct stat& table = lock.TableStat();
    const TTableFolder& folder = lock.Folder();
    const uid_t player = ::geteuid();
    const bool owned = table.st_uid == 0 || table.st_uid == player || table.st_uid == folder.Stat().st_uid;
    if (!owned && folder.OthersMayWrite())
        return TNotKept::ForeignTable;
    // The player's own table may have several names, since it is normally replaced by rename;
    // WriteInPlace checks the link count again.
    if (table.st_uid != player && table.st_nlink != 1)
        return TNotKept::HardLinked;
    return {};
}

bool OthersMayChange(const TTableLock& lock, const struct stat& file)
{
    const uid_t player = ::geteuid();
    // A table of mode 0664 counts through its group bit alone; 0644 needs another owner or an open
    // folder.
    return (file.st_mode & (S_IWGRP | S_IWOTH)) != 0 || file.st_uid != player ||
           lock.Folder().OthersMayWrite() || lock.Folder().Stat().st_uid != player;
}
