// AppendHistory and ClearHistory: every change holds the file's lock, so two games ending at once both keep theirs.
#include "records/history_write.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "records/history_format.h"
#include "records/table_owners.h"
#include "records/table_store.h"
#include "records/table_write.h"

namespace {

constexpr size_t Piece = 64 * 1024;

bool ReadAt(int fd, char* into, size_t size, off_t at)
{
    while (size > 0) {
        const ssize_t got = ::pread(fd, into, size, at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        into += got;
        size -= static_cast<size_t>(got);
        at += got;
    }
    return true;
}

TTableTrouble WriteAt(int fd, std::string_view data, off_t at)
{
    while (!data.empty()) {
        const ssize_t put = ::pwrite(fd, data.data(), data.size(), at);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return WriteFailure(put < 0 ? errno : ENOSPC);
        data.remove_prefix(static_cast<size_t>(put));
        at += put;
    }
    return {};
}

off_t SizeOf(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? st.st_size : -1;
}

// The line at the end, after a line feed when the last line lacks one (when the file may be read: else a cut
// line costs the next one too); a failure cuts the file back.
TTableTrouble AppendLocked(int fd, std::string_view line, bool readable)
{
    const off_t size = SizeOf(fd);
    if (size < 0)
        return WriteFailure(errno);
    char last = '\n';
    if (readable && size > 0 && !ReadAt(fd, &last, 1, size - 1))
        return TNotKept::Unreadable;
    std::string data;
    if (last != '\n')
        data += '\n';
    data += line;
    if (const TTableTrouble trouble = WriteAt(fd, data, size)) {
        if (::ftruncate(fd, size) != 0)
            return WriteFailure(errno);
        return trouble;
    }
    return {};
}

// How many lines the file holds, each ended by a line feed.
bool CountLines(int fd, off_t size, size_t& lines)
{
    std::string piece(Piece, '\0');
    lines = 0;
    for (off_t at = 0; at < size;) {
        const auto part = static_cast<size_t>(std::min<off_t>(size - at, static_cast<off_t>(Piece)));
        if (!ReadAt(fd, piece.data(), part, at))
            return false;
        lines += static_cast<size_t>(std::count(piece.begin(), piece.begin() + static_cast<ptrdiff_t>(part), '\n'));
        at += static_cast<off_t>(part);
    }
    return true;
}

// Where the newest lines that are kept begin: at most HistoryKeptGames of them, in HistoryTrimmedBytes.
bool KeptStart(int fd, off_t size, off_t& start)
{
    std::string piece(Piece, '\0');
    size_t kept = 0;
    start = size;
    // The last byte is the line feed that ends the newest line.
    for (off_t end = size - 1; end > 0;) {
        const off_t from = std::max<off_t>(0, end - static_cast<off_t>(Piece));
        if (!ReadAt(fd, piece.data(), static_cast<size_t>(end - from), from))
            return false;
        for (off_t at = end - 1; at >= from; --at) {
            if (piece[static_cast<size_t>(at - from)] != '\n')
                continue;
            if (static_cast<size_t>(size - at - 1) > HistoryTrimmedBytes)
                return true;
            start = at + 1;
            if (++kept == HistoryKeptGames)
                return true;
        }
        end = from;
    }
    return true;
}

// The oldest games dropped when the file holds too many or is too large; the newest written whole in their place.
TTableTrouble TrimLocked(const TTableLock& lock)
{
    const int fd = lock.TableFd();
    const off_t size = SizeOf(fd);
    size_t lines = 0;
    if (size < 0 || !CountLines(fd, size, lines))
        return TNotKept::Unreadable;
    if (lines <= HistoryKeptGames + HistorySlackGames && static_cast<size_t>(size) <= HistoryByteCap)
        return {};
    off_t start = 0;
    if (!KeptStart(fd, size, start))
        return TNotKept::Unreadable;
    std::string kept(static_cast<size_t>(size - start), '\0');
    if (!ReadAt(fd, kept.data(), kept.size(), start))
        return TNotKept::Unreadable;
    return WriteLockedTable(lock, kept, HistoryByteCap).Trouble;
}

std::string PathOf(const TRecordPlace& place) { return QFile::encodeName(place.Path).toStdString(); }

// The lock on the history, the file judged as a table is; `missing` when there is none yet.
TTableTrouble TakeHistory(TTableLock& lock, const TRecordPlace& place)
{
    if (const TTableTrouble trouble = lock.Take(PathOf(place), TWalkRules{place.FromSetting}))
        return trouble;
    if (!lock.TableExists())
        return {};
    if (const TTableTrouble trouble = NotTheClasssOwn(lock))
        return trouble;
    return lock.TableWritable() ? TTableTrouble() : TNotKept::Unwritable;
}

TTableTrouble Append(const TRecordPlace& place, std::string_view line, const TLockLimits& limits)
{
    if (const TTableTrouble trouble = CheckTablePlace(place))
        return trouble;
    const auto deadline = std::chrono::steady_clock::now() + limits.Wait;
    for (;;) {
        TTableLock lock(deadline);
        if (const TTableTrouble trouble = TakeHistory(lock, place))
            return trouble;
        if (lock.TableExists()) {
            if (const TTableTrouble trouble = AppendLocked(lock.TableFd(), line, lock.TableReadable()))
                return trouble;
            // Old games are dropped by a game that may read them: for a class history, the teacher's.
            return lock.TableReadable() ? TrimLocked(lock) : TTableTrouble();
        }
        // Only the teacher makes a class history, as the class table.
        if (place.FromSetting)
            return TNotKept::ClassTableMissing;
        // A missing history appears whole with its first line; when another game made it meanwhile, this
        // one appends to that.
        const TWritten written = WriteLockedTable(lock, std::string(line), HistoryLineCap);
        if (!written.CreatedElsewhere)
            return written.Trouble;
        if (std::chrono::steady_clock::now() >= deadline)
            return TNotKept::NoLock;
    }
}

TTableTrouble Clear(const TRecordPlace& place, const TLockLimits& limits)
{
    TRecordPlace existing = place;
    existing.MakeFolders = false;
    if (const TTableTrouble trouble = CheckTablePlace(existing))
        return trouble;
    TTableLock lock(std::chrono::steady_clock::now() + limits.Wait);
    if (const TTableTrouble trouble = TakeHistory(lock, existing))
        return trouble == TNotKept::NoFolder ? TTableTrouble() : trouble;
    if (!lock.TableExists())
        return {};
    if (::ftruncate(lock.TableFd(), 0) != 0)
        return WriteFailure(errno);
    return {};
}

} // namespace

TTableTrouble AppendHistory(const TRecordPlace& place, std::string_view line, const TLockLimits& limits) noexcept
{
    try {
        return Append(place, line, limits);
    } catch (...) {
        return TNotKept::SaveFailed;
    }
}

TTableTrouble ClearHistory(const TRecordPlace& place, const TLockLimits& limits) noexcept
{
    try {
        return Clear(place, limits);
    } catch (...) {
        return TNotKept::SaveFailed;
    }
}
