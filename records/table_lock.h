// The lock every change of the table holds: an open-file-description lock on the table file itself.
#pragma once

#include <chrono>
#include <string>
#include <sys/stat.h>

#include "records/not_kept.h"
#include "records/table_entry.h"
#include "records/table_folder.h"

struct TLockLimits {
    // How long a game waits for another that holds the table.
    std::chrono::milliseconds Wait{10000};
};

// The kernel lets go of the lock when the process that holds it ends, however it ends, so it never goes
// stale, and NFS v4 carries it to other machines. No lock file: nothing beside the table can be planted
// to stop a game. Letting go of this object, on any path, releases the lock.
class TTableLock {
public:
    explicit TTableLock(std::chrono::steady_clock::time_point deadline) : FDeadline(deadline) {}
    TTableLock(const TTableLock&) = delete;
    TTableLock& operator=(const TTableLock&) = delete;

    // Finds the table at the absolute `path` and locks it, waiting until the deadline for another game
    // that holds it; a missing table is only found, for its creator to publish whole. A trouble says why
    // the table cannot be had. With `shared` the lock only keeps writers out, for a look at the table.
    TTableTrouble Take(const std::string& path, const TWalkRules& rules, bool shared = false);

    // Where the table is, its links followed: the folder and the name of a file or of a missing entry.
    const TTableFolder& Folder() const { return FEntry.Folder; }
    const std::string& Name() const { return FEntry.Name; }
    // The table exists; its descriptor is open and locked.
    bool TableExists() const { return FTable.Valid(); }
    int TableFd() const { return FTable.Get(); }
    // Opened for writing, so it may be written in place.
    bool TableWritable() const { return FWritable; }
    // Opened for reading too; a file the player may only write is opened for writing alone.
    bool TableReadable() const { return FReadable; }
    // As the table was once its lock was had.
    const struct stat& TableStat() const { return FStat; }

private:
    // One try to open and lock the file the entry names; false to look again, as the entry changed meanwhile.
    bool TryTable(TTableTrouble& trouble, bool shared);
    TTableTrouble LockTable(int fd, bool writable) const;

    std::chrono::steady_clock::time_point FDeadline;
    TTableEntry FEntry;
    TFd FTable;
    bool FWritable = false;
    bool FReadable = false;
    struct stat FStat {};
};
