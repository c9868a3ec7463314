// TFd and TTableFolder.
#include "records/table_folder.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

void TFd::Close()
{
    if (FFd >= 0)
        ::close(FFd);
    FFd = -1;
}

bool TTableFolder::Open(const QString& path)
{
    FFd = TFd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return FFd.Valid() && ::fstat(FFd.Get(), &FStat) == 0;
}

bool TTableFolder::Shared() const { return (FStat.st_mode & S_ISVTX) && (FStat.st_mode & S_IWOTH); }

TEntryLinks TTableFolder::Links(const std::string& name) const
{
    struct stat st {};
    if (::fstatat(FFd.Get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? TEntryLinks::Missing : TEntryLinks::Plain;
    if (!S_ISLNK(st.st_mode))
        return TEntryLinks::Plain;
    if (!Shared() || st.st_uid == ::geteuid() || st.st_uid == FStat.st_uid)
        return TEntryLinks::Link;
    return TEntryLinks::Planted;
}

int TTableFolder::NoFollow(TEntryLinks links) const
{
    return Shared() && links != TEntryLinks::Link ? O_NOFOLLOW : 0;
}

int TTableFolder::OpenEntry(const std::string& name, int flags, TEntryLinks links, mode_t mode) const
{
    if (links == TEntryLinks::Planted) {
        errno = ELOOP;
        return -1;
    }
    return ::openat(FFd.Get(), name.c_str(), flags | O_CLOEXEC | NoFollow(links), mode);
}

int TTableFolder::StatEntry(const std::string& name, TEntryLinks links, struct stat& st) const
{
    return ::fstatat(FFd.Get(), name.c_str(), &st, NoFollow(links) ? AT_SYMLINK_NOFOLLOW : 0);
}
