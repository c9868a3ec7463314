// FirstChange and KeptAfterWriting.
#include "records/table_recheck.h"

#include <algorithm>

#include "records/record_file.h"
#include "records/record_ranking.h"
#include "records/table_lock.h"
#include "records/table_owners.h"

namespace {

// How long the look waits for the lock.
constexpr auto LookWait = std::chrono::milliseconds(2000);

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

} // namespace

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
