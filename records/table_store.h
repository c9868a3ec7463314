// Every read and change of the table: under its lock, from what is on disk at that moment.
#pragma once

#include <functional>

#include "records/not_kept.h"
#include "records/record_file.h"
#include "records/record_place.h"
#include "records/table_lock.h"

struct TTableOutcome {
    // The table as the operation left it, or as it would have been had it been written.
    TRecordLines Lines;
    // Why a result could not be kept in this table now; set also when nothing needed writing.
    TTableTrouble Trouble;
    // Whether the lines are the table itself (or, for a missing file, its starting table): only then can a
    // result be compared with them. Without the table they are what the caller last saw, or the defaults.
    bool Read = false;
};

// Changes the lines read from disk; returns whether it changed them.
using TTableChange = std::function<bool(TRecordLines&)>;

// The change that makes the table hold exactly these lines; the lines must outlive it.
TTableChange ReplaceWith(const TRecordLines& lines);

// Takes the table's lock, reads it (or the place's starting table, or the defaults), applies the change,
// and writes the table when it changed or the file is still missing; then lets go of the lock. The change
// runs again on the table another game created meanwhile, when two create a missing table at once.
// When the table cannot be had, the change is applied to `fallback` (the defaults when there is none).
// Never throws.
TTableOutcome UpdateRecordTable(const TRecordPlace& place, const TTableChange& change,
                                const TRecordLines* fallback = nullptr, const TLockLimits& limits = {}) noexcept;

// What keeps a place from holding a table (or a history beside it) before anything on disk is looked at; its
// folders are made when the place asks for them.
TTableTrouble CheckTablePlace(const TRecordPlace& place);


// Makes the file hold exactly these lines, under the table's lock; false when they could not be written.
// A failure leaves the old file whole. Never throws.
bool SaveRecordFile(const QString& path, const TRecordLines& lines) noexcept;

// The table as it is on disk now, written back only when the file is still missing.
TTableOutcome ReadRecordTable(const TRecordPlace& place, const TLockLimits& limits = {}) noexcept;
