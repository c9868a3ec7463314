// THistoryLines and the history read from its file, a piece at a time.
#include "records/history_read.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "records/table_lock.h"
#include "records/table_owners.h"
#include "records/table_store.h"

namespace {

constexpr size_t Piece = 64 * 1024;

// The file's path and the rules its walk from the root follows: a class history's are the class table's.
std::string PathOf(const TRecordPlace& place) { return QFile::encodeName(place.Path).toStdString(); }

bool ReadPieces(int fd, THistoryLines& lines)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return false;
    const auto size = static_cast<size_t>(st.st_size);
    off_t at = 0;
    if (size > HistoryReadCap) {
        at = static_cast<off_t>(size - HistoryReadCap);
        lines.StartInsideALine();
    }
    std::string piece(Piece, '\0');
    for (;;) {
        const ssize_t got = ::pread(fd, piece.data(), piece.size(), at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        lines.Feed(std::string_view(piece.data(), static_cast<size_t>(got)));
        at += got;
        // A file that grows while it is read is read up to the cap.
        if (static_cast<size_t>(at) >= size + Piece)
            return true;
    }
}

} // namespace

void THistoryLines::Feed(std::string_view bytes)
{
    while (!bytes.empty()) {
        const size_t end = bytes.find('\n');
        const std::string_view part = bytes.substr(0, end);
        if (!FOverlong && FLine.size() + part.size() >= HistoryLineCap) {
            FOverlong = true;
            FLine.clear();
        }
        if (end == std::string_view::npos) {
            if (!FOverlong)
                FLine.append(part);
            return;
        }
        if (FOverlong) {
            ++FCount.Skipped;
            FOverlong = false;
        } else if (FLine.empty()) {
            Take(part);
        } else {
            FLine.append(part);
            Take(FLine);
            FLine.clear();
        }
        bytes.remove_prefix(end + 1);
    }
}

THistoryCount THistoryLines::Finish()
{
    if (FOverlong)
        ++FCount.Skipped;
    else if (!FLine.empty())
        Take(FLine);
    FLine.clear();
    FOverlong = false;
    return FCount;
}

void THistoryLines::Take(std::string_view line)
{
    if (!ParseHistoryLine(line, FGame)) {
        ++FCount.Skipped;
        return;
    }
    ++FCount.Games;
    FVisit(FGame);
}

THistoryCount ReadHistoryText(std::string_view text, const THistoryVisitor& visit)
{
    THistoryLines lines(visit);
    lines.Feed(text);
    return lines.Finish();
}

THistoryRead ReadHistoryFile(const TRecordPlace& place, const THistoryVisitor& visit) noexcept
{
    THistoryRead read;
    try {
        TRecordPlace found = place;
        // Reading makes no folder.
        found.MakeFolders = false;
        if ((read.Trouble = CheckTablePlace(found)))
            return read;
        // A lock that keeps writers out, so that no line is read half written; found and judged as the table is.
        TTableLock lock(std::chrono::steady_clock::now() + HistoryLockLimits.Wait);
        if (const TTableTrouble trouble = lock.Take(PathOf(place), TWalkRules{place.FromSetting}, true)) {
            // A history whose folder is missing is only an empty one.
            if (*trouble != TNotKept::NoFolder)
                read.Trouble = trouble;
            return read;
        }
        if (!lock.TableExists() || (read.Trouble = NotTheClasssOwn(lock)))
            return read;
        THistoryLines lines(visit);
        if (!ReadPieces(lock.TableFd(), lines))
            read.Trouble = TNotKept::Unreadable;
        read.Count = lines.Finish();
        read.Found = !read.Trouble;
    } catch (...) {
        read.Trouble = TNotKept::Unreadable;
    }
    return read;
}
