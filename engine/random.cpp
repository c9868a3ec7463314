// A Weyl sequence through a strong 32-bit mixer, with an unbiased reduction to 0..n-1.
#include "engine/random.h"

#include "core/errors.h"

uint32_t RandSeed = 0;

namespace {

constexpr uint32_t Step = 0x9E3779B9u;

uint32_t Mixed(uint32_t z)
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

} // namespace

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

void SkipRandomSteps(uint64_t steps)
{
    // The state only ever grows by one step per word, so n words are n steps in one multiplication.
    RandSeed += static_cast<uint32_t>(steps) * Step;
}

void XorWithByteDraws(std::span<char> bytes)
{
    // Random(256) is the top byte of a single word: 2^32 is a multiple of 256, so no word is ever drawn again.
    // The state is kept locally, where it can stay in a register, and stored once.
    uint32_t state = RandSeed;
    for (char& byte : bytes) {
        state += Step;
        byte = static_cast<char>(static_cast<unsigned char>(byte) ^ (Mixed(state) >> 24));
    }
    RandSeed = state;
}
