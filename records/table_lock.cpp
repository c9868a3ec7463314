// TTableLock: the table found, opened without blocking, locked by polling, and checked against its name.
#include "records/table_lock.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr auto FirstPause = std::chrono::milliseconds(5);
constexpr auto LongestPause = std::chrono::milliseconds(100);

// A pipe put in place of the table since it was looked at opens at once instead of waiting for a writer;
// it is then refused, as it is not the regular file looked at.
constexpr int OpenFlags = O_NONBLOCK;

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool Busy(int error) { return error == EAGAIN || error == EACCES || error == EINTR; }

bool Refused(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// The entry went, or became a link, a socket or a folder, between the look and the open.
bool Swapped(int error) { return error == ENOENT || error == ELOOP || error == ENXIO || error == EISDIR; }

// What stands in the table's place when it is no regular file.
TTableTrouble NoTableFile(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return TNotKept::IsFolder;
    if (S_ISFIFO(mode))
        return TNotKept::IsPipe;
    if (S_ISSOCK(mode))
        return TNotKept::IsSocket;
    return TNotKept::IsDevice;
}

void Pause(std::chrono::milliseconds& pause)
{
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, LongestPause);
}

} // namespace

TTableTrouble TTableLock::Take(const std::string& path, const TWalkRules& rules, bool shared)
{
    auto pause = FirstPause;
    for (;;) {
        if (const TTableTrouble trouble = FindTableEntry(path, rules, FEntry))
            return trouble;
        if (!FEntry.Found.Exists)
            return {};
        if (const TTableTrouble trouble = NoTableFile(FEntry.Found.Stat.st_mode))
            return trouble;
        TTableTrouble trouble;
        if (TryTable(trouble, shared))
            return trouble;
        if (std::chrono::steady_clock::now() >= FDeadline)
            return TNotKept::NoLock;
        Pause(pause);
    }
}

bool TTableLock::TryTable(TTableTrouble& trouble, bool shared)
{
    bool writable = !shared;
    bool readable = true;
    TFd fd(shared ? TFd() : TFd(FEntry.Folder.OpenEntry(FEntry.Name, O_RDWR | OpenFlags)));
    if (!fd.Valid() && (shared || Refused(errno))) {
        writable = false;
        fd = TFd(FEntry.Folder.OpenEntry(FEntry.Name, O_RDONLY | OpenFlags));
        // A file the player may write but not read, as a class history is to a student: locked for writing all the same.
        if (!fd.Valid() && !shared && Refused(errno)) {
            writable = true;
            readable = false;
            fd = TFd(FEntry.Folder.OpenEntry(FEntry.Name, O_WRONLY | OpenFlags));
        }
    }
    if (!fd.Valid()) {
        if (Swapped(errno))
            return false;
        trouble = TNotKept::Unreadable;
        return true;
    }
    struct stat opened {};
    if (::fstat(fd.Get(), &opened) != 0 || !SameFile(opened, FEntry.Found.Stat))
        return false;
    if ((trouble = LockTable(fd.Get(), writable)))
        return true;
    // Another game may have replaced the table by rename while this one waited: its lock is on a file
    // that is no longer the table, and the new one must be locked instead.
    struct stat named {};
    if (FEntry.Folder.StatEntry(FEntry.Name, named) != 0 || !SameFile(opened, named) || ::fstat(fd.Get(), &FStat) != 0)
        return false;
    FTable = std::move(fd);
    FWritable = writable;
    FReadable = readable;
    return true;
}

TTableTrouble TTableLock::LockTable(int fd, bool writable) const
{
    struct flock lock {};
    lock.l_type = writable ? F_WRLCK : F_RDLCK;
    lock.l_whence = SEEK_SET;
    auto pause = FirstPause;
    while (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        // A file system that keeps no locks cannot keep two games from losing each other's results.
        if (!Busy(errno))
            return TNotKept::SaveFailed;
        if (std::chrono::steady_clock::now() >= FDeadline)
            return TNotKept::NoLock;
        Pause(pause);
    }
    return {};
}
