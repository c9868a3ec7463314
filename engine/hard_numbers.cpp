// DrawHardTarget: one draw of the generator over the summed weights of the numbers that may come.
#include "engine/hard_numbers.h"

#include <algorithm>
#include <bit>

#include "base/faults.h"

namespace {

uint32_t WeightOf(const THardWeights& weights, int32_t n)
{
    return std::clamp<uint32_t>(weights[static_cast<size_t>(n)], 1, HardWeightCap);
}

bool MayCome(int32_t n, int32_t ones, const TNumberSet& onBoard)
{
    return std::popcount(static_cast<unsigned>(n)) == ones && !onBoard.Contains(n);
}

} // namespace

int32_t DrawHardTarget(const THardWeights& weights, int32_t ones, const TNumberSet& onBoard, TRandom& random)
{
    if (ones < 1 || ones > 7)
        throw ERangeError();
    int64_t total = 0;
    for (int32_t n = 1; n < 255; ++n)
        if (MayCome(n, ones, onBoard))
            total += WeightOf(weights, n);
    if (total == 0)
        throw ERangeError();
    // At most 70 numbers of HardWeightCap each: the total is well within a draw's range.
    int64_t left = random.Random(static_cast<int32_t>(total));
    for (int32_t n = 1; n < 255; ++n) {
        if (!MayCome(n, ones, onBoard))
            continue;
        left -= WeightOf(weights, n);
        if (left < 0)
            return n;
    }
    throw ERangeError();
}
