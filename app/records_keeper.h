// The keeper of the record table: where it lives, how long to wait for its lock, the lines last read, and the
// game's generator that every read and write moves on. It runs each operation on a worker and tells the
// outcome on the window's thread. Not a widget: the records window shows what it keeps, the name prompt asks.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/random.h"
#include "records/not_kept.h"
#include "records/record_file.h"
#include "records/record_place.h"
#include "records/table_lock.h"
#include "records/table_store.h"
#include "ui/busy_work.h"

// What became of a finished game's result.
struct TResultOutcome {
    // It earned a place, and the name was asked for.
    bool Ranked = false;
    // Where it was kept, 1 for the best line, once written.
    std::optional<int32_t> Place;
    // Why it could not be kept, or compared with the table.
    std::optional<TNotKept> NotKept;
};

class TRecordsKeeper {
public:
    // With no generator handed in, the keeper moves one of its own.
    TRecordsKeeper() = default;
    explicit TRecordsKeeper(TRandom& random) : FRandom(&random) {}
    TRecordsKeeper(const TRecordsKeeper&) = delete;
    TRecordsKeeper& operator=(const TRecordsKeeper&) = delete;

    // Where the table lives; "zelmar.dat" beside the executable unless set.
    void SetPlace(const TRecordPlace& place) { FPlace = place; }
    void SetPath(const QString& path) { FPlace = TRecordPlace{path, {}, false}; }
    // Where the table lives, asked for when the table is first needed.
    void SetPlaceSource(std::function<TRecordPlace()> source);
    const TRecordPlace& Place();
    // How long to wait for another game that holds the table.
    void SetLockLimits(const TLockLimits& limits) { FLimits = limits; }
    void SetGenerator(TRandom& random) { FRandom = &random; }

    // The lines as the last operation left them.
    const TRecordLines& Lines() const { return FLines; }
    // Whether an operation is under way on the worker.
    bool Busy() const { return FWork.Running(); }

    // At once, on the caller's thread: for tests and benchmarks of the table itself.
    // The table from the file, or the defaults, written when the file is still missing.
    void Load();
    // The lines to the file; a failure is ignored.
    void Save();

    // Reads the table on the worker; then `then` on the window's thread.
    void Read(std::function<void()> then);
    // Enters a finished game's score when it beats a line, into the table as it is on disk by then, keeping
    // ten lines. `askName` is asked only for a result that ranks and can be kept. `done` follows once, with
    // the outcome, whatever happened, a fault included.
    void AddResult(int32_t score, std::function<std::string()> askName,
                   std::function<void(const TResultOutcome&)> done);

private:
    using TOperation = std::function<TTableOutcome(const TRecordPlace&, const TLockLimits&)>;
    // Runs a table operation on the worker at the keeper's place and limits, then takes its lines, moves the
    // generator on as scrambling them would, and runs `then` with the rest of the outcome.
    void OnTable(TOperation operation, std::function<void(const TTableOutcome&)> then);
    void EnterResult(int32_t score, const std::string& name, std::function<void(const TResultOutcome&)> done);

    TBusyWork FWork;
    TRecordLines FLines;
    TRandom FOwnRandom;
    TRandom* FRandom = &FOwnRandom;
    std::optional<TRecordPlace> FPlace;
    std::function<TRecordPlace()> FPlaceSource;
    TLockLimits FLimits;
};
