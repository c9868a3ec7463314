// The weights of the practice of hard numbers, made from a player's history as plain data for the engine's draw.
#pragma once

#include <array>
#include <cstdint>

#include "records/history_format.h"
#include "records/record_place.h"

// A number the history says nothing of weighs this; so does every number with no history at all.
constexpr uint32_t PlainWeight = 100;
// A number solved fast again and again weighs no less than this, and a hard one no more than HardestWeight.
constexpr uint32_t EasiestWeight = 25;
constexpr uint32_t HardestWeight = 1600;
// Only a number's latest solves count: one that was hard long ago and fast since is easy now.
constexpr size_t RecentSolves = 8;

// Takes the games in the history's order and gives each number its weight. A solve is hard when a place value
// was set wrongly on the way or it took over 1.5 times the player's mean for numbers of its count of ones; it is
// fast when it took no longer than that mean without a mistake. Starting from PlainWeight, each of the number's
// recent solves in turn doubles its weight and adds PlainWeight when hard, takes a third off when fast, and
// brings it halfway back to PlainWeight otherwise.
class THardNumberTally {
public:
    void Add(const THistoryGame& game);
    std::array<uint32_t, 256> Weights() const;

private:
    struct TRecent {
        std::array<THistoryRow, RecentSolves> Rows{};
        // How many are held, and where the next goes: the oldest is overwritten.
        uint8_t Size = 0;
        uint8_t Next = 0;
    };

    // By the count of ones: every solve's time, to tell slow from fast.
    std::array<uint64_t, 9> FSumMs{};
    std::array<uint64_t, 9> FSolves{};
    std::array<TRecent, 256> FRecent{};
};

// The weights from the games of `user` in the history at the place; every number plain when it has none.
std::array<uint32_t, 256> HardNumberWeights(const TRecordPlace& place, const std::string& user);
