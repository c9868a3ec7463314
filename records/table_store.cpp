// UpdateRecordTable: lock, read again, merge, write, let go; the lock is never held while a window waits.
#include "records/table_store.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <thread>
#include <unistd.h>

#include "records/table_owners.h"
#include "records/table_recheck.h"
#include "records/table_write.h"

namespace {

bool HasControlCharacter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// What is wrong with a place the Records/Table setting names is told as the setting's fault.
TNotKept AsTold(const TRecordPlace& place, TNotKept why)
{
    if (place.FromSetting && why == TNotKept::NoFolder)
        return TNotKept::SettingNoFolder;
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
    return TRecordLines::FromText(std::move(*text));
}

TTableOutcome Update(const TRecordPlace& place, const TTableChange& change, const TRecordLines* fallback,
                     const TLockLimits& limits)
{
    if (const TTableTrouble trouble = CheckTablePlace(place))
        return WithoutTheTable(change, fallback, *trouble);
    const std::string path = QFile::encodeName(place.Path).toStdString();
    const TWalkRules rules{place.FromSetting};
    const auto deadline = std::chrono::steady_clock::now() + limits.Wait;
    for (;;) {
        TTableOutcome out;
        struct stat written {};
        std::optional<TEntered> entered;
        {
            TTableLock lock(deadline);
            if (const TTableTrouble trouble = lock.Take(path, rules))
                return WithoutTheTable(change, fallback, AsTold(place, *trouble));
            // A player never makes the class table: a missing one was removed, and only the teacher has its lines.
            if (!lock.TableExists() && place.FromSetting)
                return WithoutTheTable(change, fallback, TNotKept::ClassTableMissing);
            if (lock.TableExists()) {
                if (const TTableTrouble trouble = NotTheClasssOwn(lock))
                    return WithoutTheTable(change, fallback, *trouble);
            }
            std::optional<TRecordLines> lines = LockedLines(place, lock);
            if (!lines)
                return WithoutTheTable(change, fallback, TNotKept::Unreadable);
            out = TTableOutcome{std::move(*lines), {}, true};
            // Only where others may change the table is the result looked for again; only then is the table
            // as read kept to find it.
            const bool shared = lock.TableExists() && OthersMayChange(lock, lock.TableStat());
            std::string before = shared ? out.Lines.Text() : std::string();
            const bool changed = change(out.Lines);
            // What stops a write is found before any write is tried, and told also when nothing needed writing.
            if (lock.TableExists() && !lock.TableWritable())
                out.Trouble = TNotKept::Unwritable;
            if (out.Trouble || (!changed && lock.TableExists()))
                return out;
            if (shared)
                entered = FirstChange(std::move(before), out.Lines);
            std::string data = JoinRecords(out.Lines);
            Scramble(data);
            const TWritten write = WriteLockedTable(lock, data);
            out.Trouble = write.Trouble;
            if (write.CreatedElsewhere) {
                if (std::chrono::steady_clock::now() >= deadline)
                    return WithoutTheTable(change, fallback, TNotKept::NoLock);
                continue;
            }
            if (out.Trouble || (!shared && !OthersMayChange(lock, write.File)))
                return out;
            written = write.File;
        }
        // Checked at once, and again once a copy taken before the write would have been renamed back.
        if ((out.Trouble = KeptAfterWriting(path, rules, written, entered)))
            return out;
        std::this_thread::sleep_for(TableSettleTime);
        out.Trouble = KeptAfterWriting(path, rules, written, entered);
        return out;
    }
}

} // namespace

TTableTrouble CheckTablePlace(const TRecordPlace& place)
{
    if (place.Path.isEmpty())
        return TNotKept::NoHome;
    // The setting's bytes that are no UTF-8 reach here as replacement characters.
    if (place.FromSetting && place.Path.contains(QChar::ReplacementCharacter))
        return TNotKept::SettingNotText;
    if (place.FromSetting && HasControlCharacter(place.Path))
        return TNotKept::SettingControl;
    if (!QDir::isAbsolutePath(place.Path))
        return TNotKept::NotAbsolute;
    const QString path = QFileInfo(place.Path).absolutePath();
    if (place.MakeFolders && !QFileInfo(path).isDir() && !QDir().mkpath(path))
        return QFileInfo::exists(path) ? TNotKept::NoFolder : TNotKept::Unwritable;
    return {};
}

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
