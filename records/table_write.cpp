// WriteLockedTable: the table's owner, group and mode stay; no failure leaves half a table, by rename or create.
#include "records/table_write.h"

#include <cerrno>
#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <cstdio>
#include <random>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "records/record_file.h"
#include "core/fault_points.h"
#include "core/scope_guard.h"

namespace {

constexpr const char* TemporaryMark = ".new-";
constexpr size_t TemporaryTail = 6;
constexpr const char* NameLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// A temporary file this old belongs to a game that was killed while saving.
constexpr std::chrono::seconds LeftoverAge(60);

} // namespace

TNotKept WriteFailure(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return TNotKept::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
    case ELOOP:
        return TNotKept::Unwritable;
    default:
        return TNotKept::SaveFailed;
    }
}

namespace {

TNotKept Reason(int error) { return WriteFailure(error); }

// The bytes written into the file from `offset` on.
TTableTrouble WriteAt(int fd, std::string_view bytes, size_t offset)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return Reason(put < 0 ? errno : ENOSPC);
        done += static_cast<size_t>(put);
    }
    return {};
}

TTableTrouble WriteAt0(int fd, std::string_view data) { return WriteAt(fd, data, 0); }

// Someone else's table, or one in a folder the player cannot write, written over. Each call leaves a table:
// the old one with blanks after its last line, which also reserves the disk the new one needs, then the new
// one, with blanks up to the old length when it is shorter, then the new one cut to its length.
TTableTrouble WriteInPlace(int fd, const std::string& data, struct stat& written)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return Reason(errno);
    if (st.st_nlink != 1)
        return TNotKept::HardLinked;
    const size_t oldSize = static_cast<size_t>(st.st_size);
    if (data.size() > oldSize) {
        if (const TTableTrouble trouble = WriteAt(fd, ScrambledBlanks(oldSize, data.size()), oldSize)) {
            if (::ftruncate(fd, static_cast<off_t>(oldSize)) != 0)
                return Reason(errno);
            return trouble;
        }
        FaultPoint("WriteInPlace.Overwrite");
        if (TTableTrouble overwrite = WriteAt0(fd, data))
            return overwrite;
    } else {
        if (TTableTrouble trouble = WriteAt0(fd, data + ScrambledBlanks(data.size(), oldSize)))
            return trouble;
        FaultPoint("WriteInPlace.Truncate");
        if (data.size() < oldSize && ::ftruncate(fd, static_cast<off_t>(data.size())) != 0)
            return Reason(errno);
    }
    if (::fstat(fd, &written) != 0)
        return Reason(errno);
    return {};
}

std::string TemporaryName(const std::string& name)
{
    std::random_device random;
    std::string tail;
    for (size_t i = 0; i < TemporaryTail; ++i)
        tail += NameLetters[random() % 62];
    return name + TemporaryMark + tail;
}

// A new file of the temporary pattern beside the table; invalid with errno set when the folder refuses it.
TFd MakeTemporary(const TTableFolder& folder, const std::string& name, mode_t mode, std::string& temporary)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary = TemporaryName(name);
        TFd fd(folder.OpenEntry(temporary, O_RDWR | O_CREAT | O_EXCL, mode));
        if (fd.Valid() || errno != EEXIST)
            return fd;
    }
    return TFd();
}

bool FolderClosed(int error) { return error == EACCES || error == EPERM || error == EROFS; }

bool OlderThanALeftover(const struct stat& st)
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::seconds(st.st_mtim.tv_sec) + LeftoverAge < std::chrono::duration_cast<std::chrono::seconds>(now);
}

// Temporary files of this game's own pattern and this player's, left by a game killed while saving.
void RemoveLeftovers(const TTableFolder& folder, const std::string& name)
{
    const int fd = ::openat(folder.Fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!dir) {
        if (fd >= 0)
            ::close(fd);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        struct stat st {};
        if (IsOwnTemporaryName(name, entry->d_name) &&
            ::fstatat(folder.Fd(), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == ::geteuid() && OlderThanALeftover(st))
            ::unlinkat(folder.Fd(), entry->d_name, 0);
    }
    ::closedir(dir);
}

struct TReplaced {
    TTableTrouble Trouble;
    // The folder takes no new file, or the new one could not be given the old table's group: write in place.
    bool InPlaceInstead = false;
    struct stat File {};
};

// A new file renamed over the old one, with the old one's group and mode.
TReplaced Replace(const TTableFolder& folder, const std::string& name, const std::string& data, const struct stat& old)
{
    std::string temporary;
    const TFd fd = MakeTemporary(folder, name, 0600, temporary);
    if (!fd.Valid())
        return FolderClosed(errno) ? TReplaced{{}, true} : TReplaced{Reason(errno)};
    ScopeGuard removeTemporary([&] { ::unlinkat(folder.Fd(), temporary.c_str(), 0); });
    RemoveLeftovers(folder, name);
    if (::fchown(fd.Get(), static_cast<uid_t>(-1), old.st_gid) != 0 || ::fchmod(fd.Get(), old.st_mode & 07777) != 0)
        return {{}, true};
    TReplaced out;
    if ((out.Trouble = WriteAt0(fd.Get(), data)))
        return out;
    if (::fstat(fd.Get(), &out.File) != 0 || ::renameat(folder.Fd(), temporary.c_str(), folder.Fd(), name.c_str()) != 0)
        return {Reason(errno)};
    removeTemporary.Dismiss();
    return out;
}

// Gives the whole new file the table's name unless a file has it by now; false with errno set. `moved` says
// whether the temporary name went with it.
bool Publish(const TTableFolder& folder, const std::string& temporary, const std::string& name, bool& moved)
{
    moved = ::renameat2(folder.Fd(), temporary.c_str(), folder.Fd(), name.c_str(), RENAME_NOREPLACE) == 0;
    if (moved)
        return true;
    // NFS and a few others know no RENAME_NOREPLACE; a hard link refuses an existing name just as well.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    return ::linkat(folder.Fd(), temporary.c_str(), folder.Fd(), name.c_str(), 0) == 0;
}

// A missing table appears whole or not at all: a game that finds it a moment later reads the whole table,
// and of two games that create it at once, one creates it and the other merges into it. The mode is the
// user's umask applied to 0666, so that a teacher's first game makes a table the class can read.
TWritten Create(const TTableFolder& folder, const std::string& name, const std::string& data)
{
    std::string temporary;
    const TFd fd = MakeTemporary(folder, name, 0666, temporary);
    if (!fd.Valid())
        return {Reason(errno)};
    bool moved = false;
    ScopeGuard removeTemporary([&] {
        if (!moved)
            ::unlinkat(folder.Fd(), temporary.c_str(), 0);
    });
    RemoveLeftovers(folder, name);
    TWritten out;
    if ((out.Trouble = WriteAt0(fd.Get(), data)))
        return out;
    if (::fstat(fd.Get(), &out.File) != 0)
        return {Reason(errno)};
    if (!Publish(folder, temporary, name, moved))
        return errno == EEXIST ? TWritten{{}, true} : TWritten{Reason(errno)};
    return out;
}

} // namespace

bool IsOwnTemporaryName(const std::string& name, const std::string& entry)
{
    const std::string prefix = name + TemporaryMark;
    if (entry.size() != prefix.size() + TemporaryTail || entry.compare(0, prefix.size(), prefix) != 0)
        return false;
    return entry.find_first_not_of(NameLetters, prefix.size()) == std::string::npos;
}

TWritten WriteLockedTable(const TTableLock& lock, const std::string& data, size_t cap)
{
    // A larger table would not be read again: it would lose every line.
    if (data.size() > cap)
        return {TNotKept::SaveFailed};
    if (!lock.TableExists())
        return Create(lock.Folder(), lock.Name(), data);
    if (!lock.TableWritable())
        return {TNotKept::Unwritable};
    // Someone else's table is written in place, so that its owner stays; so is one in a folder the player cannot write.
    if (lock.TableStat().st_uid == ::geteuid()) {
        const TReplaced replaced = Replace(lock.Folder(), lock.Name(), data, lock.TableStat());
        if (!replaced.InPlaceInstead)
            return {replaced.Trouble, false, replaced.File};
    }
    TWritten out;
    out.Trouble = WriteInPlace(lock.TableFd(), data, out.File);
    return out;
}
