// UpdateRecordTable: lock, read again, merge, write, let go; the lock is never held while a window waits.
#include "records/table_store.h"

#include <QDir>
#include <QFileInfo>

#include "records/table_write.h"

namespace {

// The folder of the table, opened; or why there is none to use.
TTableTrouble OpenFolder(const TRecordPlace& place, TTableFolder& folder)
{
    if (place.Path.isEmpty())
        return TNotKept::NoHome;
    if (!QDir::isAbsolutePath(place.Path))
        return TNotKept::NotAbsolute;
    const QString path = QFileInfo(place.Path).absolutePath();
    if (place.MakeFolders && !QFileInfo(path).isDir() && !QDir().mkpath(path))
        return QFileInfo::exists(path) ? TNotKept::NoFolder : TNotKept::Unwritable;
    if (!folder.Open(path)) {
        if (errno == ENOENT || errno == ENOTDIR)
            return TNotKept::NoFolder;
        return errno == EACCES ? TNotKept::Unreadable : TNotKept::SaveFailed;
    }
    return {};
}

TRecordLines StartingLines(const TRecordPlace& place)
{
    TRecordLines lines;
    // A starting table that cannot be read only means the user starts from the defaults.
    if (place.StartingTable.isEmpty() || !LoadRecordFile(place.StartingTable, lines))
        lines = DefaultRecords();
    return lines;
}

// Without the table under its locks the change goes to what the caller last saw, or to the defaults.
// Nothing is read past the locks: in a shared folder that could follow a planted link.
TTableOutcome WithoutTheTable(const TTableChange& change, const TRecordLines* fallback, TNotKept why)
{
    TTableOutcome out{fallback ? *fallback : DefaultRecords(), why};
    change(out.Lines);
    return out;
}

// What stops a write, found before any write is tried.
TTableTrouble WriteTrouble(const TTableLock& lock)
{
    const bool writable = lock.TableExists() ? lock.TableWritable() : lock.FolderLocked();
    return writable ? TTableTrouble() : TNotKept::Unwritable;
}

TTableOutcome Update(const TRecordPlace& place, const TTableChange& change, const TRecordLines* fallback,
                     const TLockLimits& limits)
{
    TTableFolder folder;
    if (const TTableTrouble trouble = OpenFolder(place, folder))
        return WithoutTheTable(change, fallback, *trouble);
    const QFileInfo info(place.Path);
    const std::string name = QFile::encodeName(info.fileName()).toStdString();
    TTableLock lock(folder, info.absolutePath(), name, limits);
    if (const TTableTrouble trouble = lock.Take())
        return WithoutTheTable(change, fallback, *trouble);

    TTableOutcome out;
    if (lock.TableExists()) {
        std::optional<std::string> text = ReadRecordBytes(lock.TableFd());
        if (!text)
            return WithoutTheTable(change, fallback, TNotKept::Unreadable);
        Scramble(*text);
        out.Lines = SplitRecords(*text);
    } else {
        out.Lines = StartingLines(place);
    }
    const bool changed = change(out.Lines);
    out.Trouble = WriteTrouble(lock);
    if (out.Trouble || (!changed && lock.TableExists()))
        return out;
    std::string data = JoinRecords(out.Lines);
    Scramble(data);
    out.Trouble = WriteLockedTable(folder, name, lock, data);
    return out;
}

} // namespace

TTableChange ReplaceWith(const TRecordLines& lines)
{
    return [&lines](TRecordLines& onDisk) {
        const bool changed = onDisk != lines;
        onDisk = lines;
        return changed;
    };
}

TTableOutcome UpdateRecordTable(const TRecordPlace& place, const TTableChange& change, const TRecordLines* fallback,
                                const TLockLimits& limits) noexcept
{
    TTableOutcome out;
    try {
        out = Update(place, change, fallback, limits);
    } catch (...) {
        out.Trouble = TNotKept::SaveFailed;
    }
    return out;
}

bool SaveRecordFile(const QString& path, const TRecordLines& lines) noexcept
{
    return !UpdateRecordTable(TRecordPlace{path, {}, false}, ReplaceWith(lines)).Trouble;
}

TTableOutcome ReadRecordTable(const TRecordPlace& place, const TLockLimits& limits) noexcept
{
    return UpdateRecordTable(place, [](TRecordLines&) { return false; }, nullptr, limits);
}
