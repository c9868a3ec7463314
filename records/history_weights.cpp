// THardNumberTally: the player's mean per count of ones, then each number's recent solves judged against it.
#include "records/history_weights.h"

#include <algorithm>
#include <bit>

#include "records/history_read.h"

namespace {

enum class TSolve { Hard, Fast, Usual };

// A mistake is looked at first, so even a quick solve with a wrong bit is Hard. The 1.5 is kept in
// whole numbers, widened to 64 bits so that doubling cannot overflow: with a mean of 1000 ms, 1500
// is still Usual and 1501 is Hard.
TSolve Judged(const THistoryRow& row, uint64_t meanMs)
{
    if (row.WrongBits != 0 || uint64_t{row.SolveMs} * 2 > meanMs * 3)
        return TSolve::Hard;
    return row.SolveMs <= meanMs ? TSolve::Fast : TSolve::Usual;
}

// From 100, hard solves give 300, 700, 1500, then the cap 1600; fast ones give 66, 44, 29, then
// the floor 25; a usual one takes 700 to 400.
uint32_t Next(uint32_t weight, TSolve solve)
{
    switch (solve) {
    case TSolve::Hard:
        return std::min(weight * 2 + PlainWeight, HardestWeight);
    case TSolve::Fast:
        return std::max(weight * 2 / 3, EasiestWeight);
    case TSolve::Usual:
        break;
    }
    return (weight + PlainWeight) / 2;
}

} // namespace

void THardNumberTally::Add(const THistoryGame& game)
{
    for (const THistoryRow& row : game.Rows) {
        // Target must stay below 256: it indexes FRecent, and its ones, at most 8, index the nine
        // sums.
        const auto ones = static_cast<size_t>(std::popcount(row.Target));
        FSumMs[ones] += row.SolveMs;
        ++FSolves[ones];
        TRecent& recent = FRecent[row.Target];
        recent.Rows[recent.Next] = row;
        recent.Next = static_cast<uint8_t>((recent.Next + 1) % RecentSolves);
        recent.Size = static_cast<uint8_t>(std::min<size_t>(recent.Size + 1u, RecentSolves));
    }
}

std::array<uint32_t, 256> THardNumberTally::Weights() const
{
    std::array<uint32_t, 256> weights;
    weights.fill(PlainWeight);
    // 0 and 255 keep PlainWeight whatever their solves.
    for (size_t n = 1; n < 255; ++n) {
        const TRecent& recent = FRecent[n];
        const auto ones = static_cast<size_t>(std::popcount(static_cast<unsigned>(n)));
        if (recent.Size == 0)
            continue;
        // Never a division by zero: Add raises FSolves whenever it fills a ring. The mean covers
        // all solves added, not just the recent ones.
        const uint64_t meanMs = FSumMs[ones] / FSolves[ones];
        uint32_t weight = PlainWeight;
        // Oldest first: where the ring's next place is, once it is full.
        const size_t first = recent.Size < RecentSolves ? 0 : recent.Next;
        for (size_t i = 0; i < recent.Size; ++i)
            weight = Next(weight, Judged(recent.Rows[(first + i) % RecentSolves], meanMs));
        weights[n] = weight;
    }
    return weights;
}

std::array<uint32_t, 256> HardNumberWeights(const TRecordPlace& place, const std::string& user)
{
    THardNumberTally tally;
    // A history that cannot be read is only no help: the practice is then plain.
    ReadHistoryFile(place, [&](const THistoryGame& game) {
        if (game.User == user)
            tally.Add(game);
    });
    return tally.Weights();
}
