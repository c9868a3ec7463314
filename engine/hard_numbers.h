// Practice of the numbers a player finds hard: a target drawn by weights the player's history gives.
#pragma once

#include <array>
#include <cstdint>

#include "engine/board.h"
#include "engine/random.h"

// Each number's weight, by the number; a weight of 0 is taken as 1, so that every number stays possible.
using THardWeights = std::array<uint32_t, 256>;

// A weight above this is taken as this, so that the weights of every number of a count add up within one draw.
constexpr uint32_t HardWeightCap = 1u << 20;

// A target with `ones` one-bits (1 to 7) that is not on the board, each such number drawn with a chance in
// proportion to its weight. With every weight alike it is a plain draw. Throws ERangeError when the count is
// out of range or every number of that count is on the board, which no board of six rows allows.
int32_t DrawHardTarget(const THardWeights& weights, int32_t ones, const TNumberSet& onBoard, TRandom& random);
