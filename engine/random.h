// The game's pseudo-random generator: a 32-bit seed fixes the whole sequence of draws. Its owner hands it to
// whatever draws from it; the record table's scrambling is handed the game's own, since the game's later
// draws go on from where the scrambling leaves it.
#pragma once

#include <cstdint>
#include <span>

#include "base/faults.h"

class TRandom {
public:
    explicit TRandom(uint32_t seed = 0) : RandSeed(seed) {}

    // A whole number drawn uniformly from 0 to n - 1; n must be positive.
    int32_t Random(int32_t n)
    {
        if (n <= 0)
            throw ERangeError();
        const auto range = static_cast<uint32_t>(n);
        uint64_t m = uint64_t{NextWord()} * range;
        // Lemire's method: redraw the few words that would make some results more likely than others.
        if (static_cast<uint32_t>(m) < range) {
            const uint32_t threshold = (0u - range) % range;
            while (static_cast<uint32_t>(m) < threshold)
                m = uint64_t{NextWord()} * range;
        }
        return static_cast<int32_t>(m >> 32);
    }

    // Moves the generator on by this many steps at once; a draw of Random(n) for n a power of two is one step.
    void SkipRandomSteps(uint64_t steps)
    {
        // The state only ever grows by one step per word, so n words are n steps in one multiplication.
        RandSeed += static_cast<uint32_t>(steps) * Step;
    }

    // Each byte in turn XORed with its own draw of Random(256): the same bytes and final state as those draws.
    void XorWithByteDraws(std::span<char> bytes)
    {
        // Random(256) is the top byte of a single word: 2^32 is a multiple of 256, so no word is ever drawn
        // again. The state is kept locally, where it can stay in a register, and stored once.
        uint32_t state = RandSeed;
        for (char& byte : bytes) {
            state += Step;
            byte = static_cast<char>(static_cast<unsigned char>(byte) ^ (Mixed(state) >> 24));
        }
        RandSeed = state;
    }

    // The generator's whole state; setting it reseeds.
    uint32_t RandSeed;

private:
    // A Weyl sequence through a strong 32-bit mixer.
    static constexpr uint32_t Step = 0x9E3779B9u;

    static uint32_t Mixed(uint32_t z)
    {
        z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
        z = (z ^ (z >> 13)) * 0xC2B2AE35u;
        return z ^ (z >> 16);
    }

    uint32_t NextWord()
    {
        RandSeed += Step;
        return Mixed(RandSeed);
    }
};
