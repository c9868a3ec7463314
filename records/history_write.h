// Appending a game to the history and clearing it, under the same lock the table's changes hold.
#pragma once

#include <cstddef>
#include <string_view>

#include "records/history_read.h"
#include "records/not_kept.h"
#include "records/record_place.h"
#include "records/table_lock.h"

// The newest games kept at least; once the file holds HistorySlackGames more, the oldest go, down to this.
constexpr size_t HistoryKeptGames = 5000;
constexpr size_t HistorySlackGames = 500;
// Long games take more room: a file past this keeps only the newest lines that fit in HistoryTrimmedBytes.
constexpr size_t HistoryByteCap = size_t{24} << 20;
constexpr size_t HistoryTrimmedBytes = size_t{16} << 20;

// Adds one line (ending in a line feed) at the end of the history, made with its folders when the place says
// so, after a line feed of its own when a killed game left the last line cut short; then drops the oldest
// games when there are too many. The path is walked and the file judged as the table's are; a class history
// (a place from the setting) is never made by a game, and one the player may only write, as a student may the
// class's, is appended to without being read or cut. A failure leaves the history as it was. Never throws.
TTableTrouble AppendHistory(const TRecordPlace& place, std::string_view line,
                            const TLockLimits& limits = HistoryLockLimits) noexcept;

// Empties the history; a missing one stays missing. Never throws.
TTableTrouble ClearHistory(const TRecordPlace& place, const TLockLimits& limits = HistoryLockLimits) noexcept;
