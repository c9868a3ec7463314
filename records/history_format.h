// The player's history of games: one game a line of tab-separated text, with a version field (docs/history.md).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* HistoryFileName = "zelmar-history.tsv";
// Beside a class table: every game of the class, a summary line each, that only the teacher may read.
inline constexpr const char* ClassHistoryFileName = "zelmar-class-history.tsv";

// The version this game writes, the first field of every line; a line of any other version is skipped.
constexpr int HistoryVersion = 1;
// A line the game writes is far shorter: a longer one is not ours and is skipped.
constexpr size_t HistoryLineCap = 32 * 1024;
// A game keeps the detail of its first rows only; its counts cover every row.
constexpr size_t HistoryDetailRows = 1000;
// A row's solve time is kept up to this; a longer wait is written as this.
constexpr uint32_t HistorySolveMsCap = 9'999'999;
// The login name is kept up to this many bytes.
constexpr size_t HistoryUserCap = 64;

enum class THistoryKind : uint8_t {
    Record,
    Practice,
    HardPractice, // practice of the numbers this player finds hard
};

struct THistoryRow {
    uint8_t Target = 0;    // 1 to 254
    uint8_t WrongBits = 0; // bit k: the place value 2^k was set wrongly on the way
    uint32_t SolveMs = 0;  // from the row's arrival to its solve, paused time left out
    bool operator==(const THistoryRow&) const = default;
};

struct THistoryGame {
    // When it was played: seconds since 1970 UTC, and the local offset east of UTC then.
    int64_t WhenUtc = 0;
    int32_t OffsetSeconds = 0;
    // The login name the system gave the player, as bytes.
    std::string User;
    THistoryKind Kind = THistoryKind::Record;
    int32_t StartLevel = 0;
    int32_t LevelReached = 0;
    int32_t Score = 0;
    int32_t RowsSolved = 0;
    int32_t WrongBits = 0;
    int64_t PlayedMs = 0;
    // A record game that filled the board; false for one left unfinished.
    bool Finished = false;
    // The first HistoryDetailRows solved rows, in the order solved; none in a class history.
    std::vector<THistoryRow> Rows;
    bool operator==(const THistoryGame&) const = default;
};

// The game's line, ending in a line feed; the rows beyond HistoryDetailRows are left out, and the name and
// solve times are cut to their caps.
std::string HistoryLine(const THistoryGame& game);
// The same line without the rows' detail, as a class history keeps it.
std::string HistorySummaryLine(const THistoryGame& game);

// Reads one line (without its line feed) into `game`, reusing its storage; false when the line is not a
// whole, valid line of this version. Never throws.
bool ParseHistoryLine(std::string_view line, THistoryGame& game) noexcept;

// How a game's time is written: "2024-05-01T07:15:30Z" and "+03:00".
std::string HistoryUtcText(int64_t whenUtc);
std::string HistoryOffsetText(int32_t offsetSeconds);
// The kind's word in the file: "record", "practice" or "hard".
std::string_view HistoryKindWord(THistoryKind kind);
