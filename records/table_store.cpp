// UpdateRecordTable: lock, read again, merge, write, let go; the lock is never held while a window waits.
#include "records/table_store.h"

#include <QDir>
#include <QFileInfo>

#include "records/table_write.h"

TTableTrouble OpenTableFolder(const TRecordPlace& place, TTableFolder& folder)
{
    if (place.Path.isEmpty())
        return TNotKept::NoHome;
    // The setting's bytes that are no UTF-8 reach here as replacement characters.
    if (place.FromSetting && place.Path.contains(QChar::ReplacementCharacter))
        return TNotKept::SettingNotText;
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

namespace {

// What is wrong with a place the Records/Table setting names is told as the setting's fault.
TNotKept AsTold(const TRecordPlace& place, TNotKept why)
{
    if (place.FromSetting && why == TNotKept::NoFolder)
        return TNotKept::SettingNoFolder;
    if (place.FromSetting && why == TNotKept::NotAFile)
        return TNotKept::SettingNotAFile;
    return why;
}

TRecordLines StartingLines(const TRecordPlace& place)
{
    TRecordLines lines;
    // A starting table that cannot be read only means the user starts from the defaults.
    if (place.StartingTable.isEmpty() || !LoadRecordFile(place.StartingTable, lines))
        lines = DefaultRecords();
    return lines;
}

// Without the table under its lock the change goes to what the caller last saw, or to the defaults.
// Nothing is read past the lock: in a shared folder that could follow a planted link.
TTableOutcome WithoutTheTable(const TTableChange& change, const TRecordLines* fallback, TNotKept why)
{
    TTableOutcome out{fallback ? *fallback : DefaultRecords(), why};
    change(out.Lines);
    return out;
}

// The table as the lock found it: read from disk, or the place's starting table while it is missing.
std::optional<TRecordLines> LockedLines(const TRecordPlace& place, const TTableLock& lock)
{
    if (!lock.TableExists())
        return StartingLines(place);
    std::optional<std::string> text = ReadRecordBytes(lock.TableFd());
    if (!text)
        return std::nullopt;
    Scramble(*text);
    return SplitRecords(*text);
}

TTableOutcome Update(const TRecordPlace& place, const TTableChange& change, const TRecordLines* fallback,
                     const TLockLimits& limits)
{
    TTableFolder folder;
    if (const TTableTrouble trouble = OpenTableFolder(place, folder))
        return WithoutTheTable(change, fallback, AsTold(place, *trouble));
    const std::string name = QFile::encodeName(QFileInfo(place.Path).fileName()).toStdString();
    const auto deadline = std::chrono::steady_clock::now() + limits.Wait;
    for (;;) {
        TTableLock lock(deadline);
        if (const TTableTrouble trouble = lock.Take(folder, name))
            return WithoutTheTable(change, fallback, AsTold(place, *trouble));
        std::optional<TRecordLines> lines = LockedLines(place, lock);
        if (!lines)
            return WithoutTheTable(change, fallback, TNotKept::Unreadable);
        TTableOutcome out{std::move(*lines), {}, true};
        const bool changed = change(out.Lines);
        // What stops a write is found before any write is tried, and told also when nothing needed writing.
        if (lock.TableExists() && !lock.TableWritable())
            out.Trouble = TNotKept::Unwritable;
        if (out.Trouble || (!changed && lock.TableExists()))
            return out;
        std::string data = JoinRecords(out.Lines);
        Scramble(data);
        const TWritten written = WriteLockedTable(lock, data);
        out.Trouble = written.Trouble;
        if (!written.CreatedElsewhere)
            return out;
        if (std::chrono::steady_clock::now() >= deadline)
            return WithoutTheTable(change, fallback, TNotKept::NoLock);
    }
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
