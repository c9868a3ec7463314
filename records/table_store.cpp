// UpdateRecordTable: lock, read again, merge, write, let go; the lock is never held while a window waits.
#include "records/table_store.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <thread>
#include <unistd.h>

#include "records/record_ranking.h"
#include "records/table_write.h"

namespace {

// How long a shared table is left to settle before it is looked at again: a program that copies the table
// and renames the copy over it, ignoring the lock, has done so well within this.
constexpr auto SettleTime = std::chrono::milliseconds(200);
// How long that look waits for the lock; a game that holds it longer hides what it holds, and nothing is told.
constexpr auto LookWait = std::chrono::milliseconds(2000);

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

// Whether another user may change the table or its folder: only then can a result vanish after it was written.
bool OthersMayChange(const TTableLock& lock, const struct stat& written)
{
    const uid_t player = ::geteuid();
    return (written.st_mode & (S_IWGRP | S_IWOTH)) != 0 || written.st_uid != player ||
           lock.Folder().OthersMayWrite() || lock.Folder().Stat().st_uid != player;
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

// The first line the change put where the table had another: the result a game entered.
struct TEntered {
    std::string Line;
    int32_t Score = 0;
};

std::optional<TEntered> FirstChange(std::string before, const TRecordLines& after)
{
    const TRecordLines old = TRecordLines::FromText(std::move(before));
    auto was = old.begin();
    for (auto now = after.begin(); now != after.end(); ++now, ++was) {
        if (was == old.end() || *was != *now)
            return TEntered{std::string(*now), LineScore(*now)};
    }
    return std::nullopt;
}

// Whether the table still holds the entered line, or has since ranked it out as other games entered better ones.
bool Holds(const TRecordLines& lines, const TEntered& entered)
{
    return std::find(lines.begin(), lines.end(), entered.Line) != lines.end() || !EarnsAPlace(lines, entered.Score);
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The file as it was written, not written since.
bool AsWritten(const struct stat& now, const struct stat& written)
{
    return SameFile(now, written) && now.st_size == written.st_size && now.st_mtim.tv_sec == written.st_mtim.tv_sec &&
           now.st_mtim.tv_nsec == written.st_mtim.tv_nsec;
}

// Once it is written, the table's name must still name the file written, or a table that holds the result: a
// program that ignores the lock may have written it meanwhile, or renamed an older copy over it. It is looked
// at under a lock that keeps writers out; a game that holds the table for longer hides it, and nothing is told.
TTableTrouble KeptAfterWriting(const std::string& path, const TWalkRules& rules, const struct stat& written,
                               const std::optional<TEntered>& entered)
{
    TTableLock lock(std::chrono::steady_clock::now() + LookWait);
    if (const TTableTrouble trouble = lock.Take(path, rules, true))
        return *trouble == TNotKept::NoLock ? TTableTrouble() : TNotKept::ChangedElsewhere;
    if (!lock.TableExists() || NotTheClasssOwn(lock))
        return TNotKept::ChangedElsewhere;
    if (AsWritten(lock.TableStat(), written))
        return {};
    std::optional<std::string> text = ReadRecordBytes(lock.TableFd());
    if (!text || !entered)
        return TNotKept::ChangedElsewhere;
    Scramble(*text);
    return Holds(TRecordLines::FromText(std::move(*text)), *entered) ? TTableTrouble() : TNotKept::ChangedElsewhere;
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
            std::string before = out.Lines.Text();
            const bool changed = change(out.Lines);
            // What stops a write is found before any write is tried, and told also when nothing needed writing.
            if (lock.TableExists() && !lock.TableWritable())
                out.Trouble = TNotKept::Unwritable;
            if (out.Trouble || (!changed && lock.TableExists()))
                return out;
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
            if (out.Trouble || !OthersMayChange(lock, write.File))
                return out;
            written = write.File;
        }
        // Checked at once, and again once a copy taken before the write would have been renamed back.
        if ((out.Trouble = KeptAfterWriting(path, rules, written, entered)))
            return out;
        std::this_thread::sleep_for(SettleTime);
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

TTableTrouble NotTheClasssOwn(const struct stat& table, const TTableFolder& folder)
{
    const uid_t player = ::geteuid();
    const bool owned = table.st_uid == 0 || table.st_uid == player || table.st_uid == folder.Stat().st_uid;
    if (!owned && folder.OthersMayWrite())
        return TNotKept::ForeignTable;
    if (table.st_uid != player && table.st_nlink != 1)
        return TNotKept::HardLinked;
    return {};
}

TTableTrouble NotTheClasssOwn(const TTableLock& lock) { return NotTheClasssOwn(lock.TableStat(), lock.Folder()); }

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
