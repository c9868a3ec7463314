// TFd and TTableFolder.
#include "records/table_folder.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Nothing is opened for reading, so nothing in a folder's place can block; O_DIRECTORY refuses anything but a
// folder, a link included, and mounts an automounted share.
constexpr int FolderFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

} // namespace

void TFd::Close()
{
    // The reset to -1 lets Close run again, as the destructor does, without closing a number the
    // kernel has since given to another file.
    if (FFd >= 0)
        ::close(FFd);
    FFd = -1;
}

bool TTableFolder::Keep(int fd)
{
    FFd = TFd(fd);
    // The mode and owner are taken once here; OthersMayWrite and MayFollow judge by this copy.
    // Testing Valid first keeps the errno of a failed open.
    return FFd.Valid() && ::fstat(FFd.Get(), &FStat) == 0;
}

bool TTableFolder::OpenRoot() { return Keep(::open("/", FolderFlags)); }

bool TTableFolder::OpenChild(const TTableFolder& from, const std::string& name)
{
    return Keep(::openat(from.Fd(), name.c_str(), FolderFlags));
}

bool TTableFolder::CopyOf(const TTableFolder& other) { return Keep(::fcntl(other.Fd(), F_DUPFD_CLOEXEC, 0)); }

bool TTableFolder::OthersMayWrite() const { return (FStat.st_mode & (S_IWGRP | S_IWOTH)) != 0; }

bool TTableFolder::MayFollow(const struct stat& link) const
{
    // In a folder of mode 1777 owned by root, player 1000 may follow links of uid 0 or 1000, but
    // not of 1001.
    return !OthersMayWrite() || link.st_uid == FStat.st_uid || link.st_uid == ::geteuid();
}

bool TTableFolder::Look(const std::string& name, TFolderEntry& entry) const
{
    // FindTableEntry passes the same entry for each link, so the last target must not linger.
    entry = TFolderEntry();
    // O_PATH opens nothing: the stat and the link's target come from one inode, which no swap can split.
    const TFd fd(::openat(FFd.Get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.Valid())
        return errno == ENOENT;
    if (::fstat(fd.Get(), &entry.Stat) != 0)
        return false;
    entry.Exists = true;
    if (!S_ISLNK(entry.Stat.st_mode))
        return true;
    char target[PATH_MAX];
    const ssize_t size = ::readlinkat(fd.Get(), "", target, sizeof target);
    if (size < 0)
        return false;
    // readlinkat cuts a long target silently, so a full buffer counts as too long: with 4096
    // bytes, 4095 is the longest target accepted.
    if (static_cast<size_t>(size) == sizeof target) {
        errno = ENAMETOOLONG;
        return false;
    }
    entry.LinkTarget.assign(target, static_cast<size_t>(size));
    return true;
}

int TTableFolder::OpenEntry(const std::string& name, int flags, mode_t mode) const
{
    // A link here fails with ELOOP, which TryTable takes as a reason to look again.
    return ::openat(FFd.Get(), name.c_str(), flags | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, mode);
}

int TTableFolder::StatEntry(const std::string& name, struct stat& st) const
{
    return ::fstatat(FFd.Get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW);
}
