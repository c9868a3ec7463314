// How many one-bits new targets have at each level, and how fast rows arrive.
#pragma once

#include <cstdint>

#include "base/checked.h"

class TRandom;

constexpr int32_t MaxLevel = 26;

// Fewest and most one-bits of a new target, for levels 0 to 25.
extern const TCheckedArray<int32_t, 26> FewestOnes;
extern const TCheckedArray<int32_t, 26> MostOnes;

// The fewest and the most one-bits a new target may have at a level, 0 to MaxLevel.
struct TOnesRange {
    int32_t Fewest;
    int32_t Most;
};
TOnesRange OnesRangeForLevel(int32_t level);

// A whole number drawn uniformly from lo to hi inclusive.
int32_t RandomBetween(TRandom& random, int32_t lo, int32_t hi);
// The count of one-bits for a new target; draws only when the level allows a choice.
int32_t OnesForLevel(TRandom& random, int32_t level);
// How often a due row looks whether the solved rows have left, in milliseconds.
constexpr int RemovalWaitSliceMs = 100;

// The add timer's interval after a spawn at this level, in milliseconds.
int32_t PaceForLevel(int32_t level);
