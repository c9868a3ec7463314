// The two locks every change of the table holds: a lock file beside it, and a lock on the table file itself.
#pragma once

#include <QString>
#include <chrono>
#include <memory>
#include <string>
#include <sys/stat.h>

#include "records/not_kept.h"
#include "records/table_folder.h"

class QLockFile;

struct TLockLimits {
    // How long a game waits for another that holds the table.
    std::chrono::milliseconds Wait{10000};
    // The age at which a lock file left on another machine counts as abandoned; clocks of machines may differ.
    std::chrono::milliseconds Stale{20000};
};

// Holds both locks from Take() to its end; letting go of it, on any path, releases them.
class TTableLock {
public:
    TTableLock(const TTableFolder& folder, QString folderPath, std::string name, const TLockLimits& limits);
    ~TTableLock();
    TTableLock(const TTableLock&) = delete;
    TTableLock& operator=(const TTableLock&) = delete;

    // Takes the lock file where the folder can be written, then the lock on the table when it exists;
    // a trouble says why the table cannot be had. Whatever it returns, both go with this object.
    TTableTrouble Take();

    // The lock file is held: the folder is writable and no other game of this kind changes it.
    bool FolderLocked() const { return static_cast<bool>(FLockFile); }
    // The table exists; its descriptor is open and locked.
    bool TableExists() const { return FTable.Valid(); }
    int TableFd() const { return FTable.Get(); }
    // Opened for writing, so it may be written in place.
    bool TableWritable() const { return FWritable; }
    const struct stat& TableStat() const { return FStat; }
    TEntryLinks Links() const { return FLinks; }

private:
    bool TakeLockFile();
    // One try to open and lock the file the path names now; false to try again.
    bool TryTable(TTableTrouble& trouble);
    bool LockTable(int fd, bool writable, TTableTrouble& trouble);
    bool PastDeadline() const { return std::chrono::steady_clock::now() >= FDeadline; }

    const TTableFolder& FFolder;
    QString FFolderPath;
    std::string FName;
    TLockLimits FLimits;
    std::chrono::steady_clock::time_point FDeadline;
    std::unique_ptr<QLockFile> FLockFile;
    TEntryLinks FLinks = TEntryLinks::Missing;
    TFd FTable;
    bool FWritable = false;
    struct stat FStat {};
};
