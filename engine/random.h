// The process-wide pseudo-random generator: a 32-bit seed fixes the whole sequence of draws.
#pragma once

#include <cstdint>

// The generator's whole state; setting it reseeds.
extern uint32_t RandSeed;

// A whole number drawn uniformly from 0 to n - 1; n must be positive.
int32_t Random(int32_t n);
