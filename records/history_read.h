// Reading a history tolerantly: a damaged, cut or foreign line costs that line only, and memory stays small.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "records/history_format.h"
#include "records/not_kept.h"
#include "records/record_place.h"
#include "records/table_lock.h"

// Only the newest part of a larger file is read; the game's writes keep a history well below this.
constexpr size_t HistoryReadCap = size_t{32} << 20;

// How long a history waits for another game that holds it: shorter than the table's wait, as a game that
// closes waits for its history to be written, and the progress window for its reading.
constexpr TLockLimits HistoryLockLimits{std::chrono::milliseconds(2000)};

// Told each game read, in the file's order; the game's storage is reused for the next line.
using THistoryVisitor = std::function<void(const THistoryGame&)>;

struct THistoryCount {
    size_t Games = 0;
    // Lines that were cut short, damaged, too long, empty or of another version.
    size_t Skipped = 0;
};

// Splits bytes into lines as they come and reads each; a line over HistoryLineCap is passed over without being
// held. Memory: one line and one game.
class THistoryLines {
public:
    explicit THistoryLines(const THistoryVisitor& visit) : FVisit(visit) {}
    void Feed(std::string_view bytes);
    // Reads the last line, which has no line feed after it; then the count.
    THistoryCount Finish();
    // The first line given is passed over: reading started in the middle of it.
    void StartInsideALine() { FOverlong = true; }

private:
    void Take(std::string_view line);

    const THistoryVisitor& FVisit;
    std::string FLine;
    bool FOverlong = false;
    THistoryGame FGame;
    THistoryCount FCount;
};

THistoryCount ReadHistoryText(std::string_view text, const THistoryVisitor& visit);

struct THistoryRead {
    THistoryCount Count;
    // The file was there and was read.
    bool Found = false;
    // Why the history could not be read; a missing file, or a missing folder, is an empty history.
    TTableTrouble Trouble;
};

// Reads the history at the place in pieces of a few kilobytes, under a lock that keeps writers out; its path is
// walked and the file judged as the table's are. Never throws.
THistoryRead ReadHistoryFile(const TRecordPlace& place, const THistoryVisitor& visit) noexcept;
