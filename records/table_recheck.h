// The look at a shared table once a result is written: a program that ignores the lock may have lost it.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <sys/stat.h>

#include "records/not_kept.h"
#include "records/record_lines.h"
#include "records/table_entry.h"

// How long a shared table is left to settle before it is looked at again: a program that copies the table
// and renames the copy over it, ignoring the lock, has done so well within this.
constexpr auto TableSettleTime = std::chrono::milliseconds(200);

// The first line a change put where the table had another: the result a game entered.
struct TEntered {
    std::string Line;
    int32_t Score = 0;
};

// The entered line, found by comparing the table as read with the table as changed; none when the change only
// took lines away.
std::optional<TEntered> FirstChange(std::string before, const TRecordLines& after);

// Once it is written, the table's name must still name the file written, unchanged, or a table that holds the
// result (or has since ranked it out as other games entered better ones). It is looked at under a lock that
// keeps writers out; a game that holds the table for longer hides it, and nothing is told.
TTableTrouble KeptAfterWriting(const std::string& path, const TWalkRules& rules, const struct stat& written,
                               const std::optional<TEntered>& entered);
