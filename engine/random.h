// The process-wide pseudo-random generator: a 32-bit seed fixes the whole sequence of draws.
#pragma once

#include <cstdint>
#include <span>

// The generator's whole state; setting it reseeds.
extern uint32_t RandSeed;

// A whole number drawn uniformly from 0 to n - 1; n must be positive.
int32_t Random(int32_t n);

// Moves the generator on by this many steps at once; a draw of Random(n) for n a power of two is one step.
void SkipRandomSteps(uint64_t steps);

// Each byte in turn XORed with its own draw of Random(256): the same bytes and final state as those draws.
void XorWithByteDraws(std::span<char> bytes);
