// The level and pace tables.
#include "engine/level_table.h"

#include "base/checked.h"
#include "engine/random.h"

// Paired by level with MostOnes: no entry here may exceed its partner, or RandomBetween gets an
// empty range.
const TCheckedArray<int32_t, 26> FewestOnes{{1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 3, 3, 3, 4, 4, 4, 5, 5, 5, 3, 3, 3, 3, 3, 3, 3}};
const TCheckedArray<int32_t, 26> MostOnes{{1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}};

namespace {

const TCheckedArray<int32_t, MaxLevel + 1> Pace{{5000, 10000, 7000, 5000, 10000, 7000, 5000,  10000, 7000,
                                    5000, 10000, 7000, 5000, 10000, 7000, 5000,  10000, 7000,
                                    5000, 4000,  4000, 3000, 3000,  2000, 2000,  1000,  1000}};

} // namespace

int32_t RandomBetween(TRandom& random, int32_t lo, int32_t hi)
{
    // The added 1 makes hi reachable: 3 to 5 draws from three values, 0 to 2, added to lo.
    return CheckedAdd(lo, random.Random(CheckedAdd(CheckedSub(hi, lo), 1)));
}

TOnesRange OnesRangeForLevel(int32_t level)
{
    // Level 26 is valid but lies past both 26-entry tables, so it repeats level 25's range.
    if (level > 25)
        return {3, 7};
    return {FewestOnes[level], MostOnes[level]};
}

int32_t OnesForLevel(TRandom& random, int32_t level)
{
    const TOnesRange range = OnesRangeForLevel(level);
    // Levels 0 to 9 end here, leaving the generator's sequence where it was.
    if (range.Fewest == range.Most)
        return range.Fewest;
    return RandomBetween(random, range.Fewest, range.Most);
}

int32_t PaceForLevel(int32_t level)
{
    return level > MaxLevel ? 1000 : Pace[level];
}
