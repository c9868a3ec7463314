// What the progress window shows, tallied from a player's history in one reading: plain figures, no texts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/history_format.h"
#include "records/not_kept.h"
#include "records/record_place.h"

// The times of rows by their count of ones are shown for at most this many stretches of the history.
constexpr size_t MostPeriods = 12;

struct TGamePoint {
    int64_t WhenUtc = 0;
    int32_t OffsetSeconds = 0;
    THistoryKind Kind = THistoryKind::Record;
    int32_t Score = 0;
};

// Consecutive games taken together: the rows solved in them, by their target's count of ones (1 to 7).
struct TOnesPeriod {
    int64_t FirstUtc = 0;
    int32_t FirstOffset = 0;
    int64_t LastUtc = 0;
    int32_t LastOffset = 0;
    std::array<uint64_t, 8> SumMs{};
    std::array<uint32_t, 8> Rows{};
};

struct TNumberFigures {
    uint32_t Solved = 0;
    uint64_t SumMs = 0;
    // Solves with a place value set wrongly on the way.
    uint32_t Wrong = 0;
};

struct TProgressFigures {
    std::vector<TGamePoint> Games;
    // The best score of a record game; none before the first.
    std::optional<int32_t> BestScore;
    std::vector<TOnesPeriod> Periods;
    // Bit k: how many rows had the place value 2^k set wrongly on the way.
    std::array<uint64_t, 8> WrongByPlace{};
    std::array<TNumberFigures, 256> Numbers{};
    size_t GamesThisWeek = 0;
    int64_t MsThisWeek = 0;
    int64_t MsInAll = 0;
};

class TProgressTally {
public:
    void Add(const THistoryGame& game);
    // The figures, "this week" being the games from `weekStartUtc` on.
    TProgressFigures Figures(int64_t weekStartUtc) const;

private:
    struct TGameOnes {
        std::array<uint64_t, 8> SumMs{};
        std::array<uint32_t, 8> Rows{};
    };
    TProgressFigures FFigures;
    std::vector<int64_t> FPlayedMs;
    std::vector<TGameOnes> FOnes;
};

// The figures of `user`'s games in the history at the place, with the reason when it could not be read.
TProgressFigures ReadProgress(const TRecordPlace& place, const std::string& user, int64_t weekStartUtc,
                              TTableTrouble* trouble = nullptr);
