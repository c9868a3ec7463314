// TTableLock: a QLockFile first, then an open-file-description lock on the table, checked against its path.
#include "records/table_lock.h"

#include <QFile>
#include <QLockFile>
#include <cerrno>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr auto FirstPause = std::chrono::milliseconds(5);
constexpr auto LongestPause = std::chrono::milliseconds(100);

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool Busy(int error) { return error == EAGAIN || error == EACCES || error == EINTR; }

bool Refused(int error) { return error == EACCES || error == EPERM || error == EROFS; }

} // namespace

TTableLock::TTableLock(const TTableFolder& folder, QString folderPath, std::string name, const TLockLimits& limits)
    : FFolder(folder), FFolderPath(std::move(folderPath)), FName(std::move(name)), FLimits(limits)
{
}

TTableLock::~TTableLock() = default;

TTableTrouble TTableLock::Take()
{
    FDeadline = std::chrono::steady_clock::now() + FLimits.Wait;
    const std::string lockName = FName + ".lock";
    if (FFolder.Links(lockName) == TEntryLinks::Planted)
        return TNotKept::Unwritable;
    if (!TakeLockFile())
        return TNotKept::NoLock;
    FLinks = FFolder.Links(FName);
    if (FLinks == TEntryLinks::Planted)
        return TNotKept::Unwritable;
    TTableTrouble trouble;
    while (!TryTable(trouble)) {
        if (PastDeadline())
            return TNotKept::NoLock;
    }
    return trouble;
}

bool TTableLock::TakeLockFile()
{
    FLockFile = std::make_unique<QLockFile>(FFolderPath + QLatin1Char('/') + QFile::decodeName(FName.c_str()) +
                                            QStringLiteral(".lock"));
    FLockFile->setStaleLockTime(static_cast<int>(FLimits.Stale.count()));
    if (FLockFile->tryLock(static_cast<int>(FLimits.Wait.count())))
        return true;
    const bool heldElsewhere = FLockFile->error() == QLockFile::LockFailedError;
    // A folder that takes no lock file (a student's view of a teacher's folder) leaves the table's own lock.
    FLockFile.reset();
    return !heldElsewhere;
}

bool TTableLock::TryTable(TTableTrouble& trouble)
{
    struct stat named {};
    if (FFolder.StatEntry(FName, FLinks, named) != 0) {
        if (errno != ENOENT)
            trouble = TNotKept::Unreadable;
        return true;
    }
    if (S_ISLNK(named.st_mode)) {
        trouble = TNotKept::Unwritable; // a link put there since the check, in a shared folder
        return true;
    }
    if (!S_ISREG(named.st_mode)) {
        trouble = TNotKept::Unreadable; // a folder, a pipe or a device is not a table
        return true;
    }
    bool writable = true;
    TFd fd(FFolder.OpenEntry(FName, O_RDWR | O_NONBLOCK, FLinks));
    if (!fd.Valid() && Refused(errno)) {
        writable = false;
        fd = TFd(FFolder.OpenEntry(FName, O_RDONLY | O_NONBLOCK, FLinks));
    }
    if (!fd.Valid()) {
        if (errno == ENOENT)
            return false;
        trouble = errno == ELOOP ? TNotKept::Unwritable : TNotKept::Unreadable;
        return true;
    }
    if (!LockTable(fd.Get(), writable, trouble))
        trouble = TNotKept::NoLock;
    if (trouble)
        return true;
    // A replace by rename while this game waited leaves the path naming another file: lock that one instead.
    struct stat locked {};
    if (::fstat(fd.Get(), &locked) != 0 || FFolder.StatEntry(FName, FLinks, named) != 0 || !SameFile(locked, named))
        return false;
    FTable = std::move(fd);
    FWritable = writable;
    FStat = locked;
    return true;
}

bool TTableLock::LockTable(int fd, bool writable, TTableTrouble& trouble)
{
    struct flock lock {};
    lock.l_type = writable ? F_WRLCK : F_RDLCK;
    lock.l_whence = SEEK_SET;
    auto pause = FirstPause;
    while (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        if (!Busy(errno)) {
            // A file system without byte-range locks: the lock file alone guards, where there is one.
            if (!FLockFile)
                trouble = TNotKept::NoLock;
            return true;
        }
        if (PastDeadline())
            return false;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, LongestPause);
    }
    return true;
}
