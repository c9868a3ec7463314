// THistoryLines and the history read from its file, a piece at a time.
#include "records/history_read.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "records/table_entry.h"
#include "records/table_store.h"

namespace {

constexpr size_t Piece = 64 * 1024;

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The history's file opened for reading, or left invalid when there is none yet.
TTableTrouble OpenForReading(const TRecordPlace& place, TFd& fd)
{
    TRecordPlace found = place;
    // Reading makes no folder.
    found.MakeFolders = false;
    TTableFolder folder;
    if (const TTableTrouble trouble = OpenTableFolder(found, folder))
        return trouble == TNotKept::NoFolder ? TTableTrouble() : trouble;
    TTableEntry entry;
    const std::string name = QFile::encodeName(QFileInfo(place.Path).fileName()).toStdString();
    if (const TTableTrouble trouble = FindTableEntry(folder, name, entry))
        return trouble;
    if (!entry.Found.Exists)
        return {};
    if (!S_ISREG(entry.Found.Stat.st_mode))
        return TNotKept::NotAFile;
    // Not blocking: a pipe put in its place since it was looked at is refused below, never waited on.
    TFd opened(entry.Folder.OpenEntry(entry.Name, O_RDONLY | O_NONBLOCK));
    struct stat st {};
    if (!opened.Valid() || ::fstat(opened.Get(), &st) != 0 || !S_ISREG(st.st_mode) || !SameFile(st, entry.Found.Stat))
        return TNotKept::Unreadable;
    fd = std::move(opened);
    return {};
}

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
        TFd fd;
        read.Trouble = OpenForReading(place, fd);
        if (read.Trouble || !fd.Valid())
            return read;
        THistoryLines lines(visit);
        if (!ReadPieces(fd.Get(), lines))
            read.Trouble = TNotKept::Unreadable;
        read.Count = lines.Finish();
    } catch (...) {
        read.Trouble = TNotKept::Unreadable;
    }
    return read;
}
