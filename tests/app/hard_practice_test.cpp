// Practice of the hard numbers from the fixture history: the number it marks hard comes far more often than in plain practice.
#include <gtest/gtest.h>

#include "engine/hard_numbers.h"
#include "records/history_weights.h"

namespace {

const TRecordPlace Fixture{QStringLiteral(ZELMAR_SOURCE_DIR "/tests/data/history_fixture.tsv"), {}, false};
// In the fixture, 37 (three ones) went wrong twice and was slow once.
constexpr int32_t Hard = 37;

double ShareOf(int32_t number, const THardWeights& weights)
{
    TRandom random(2024);
    constexpr int Draws = 50000;
    TNumberSet board;
    board.Include(7);
    board.Include(11);
    int drawn = 0;
    for (int i = 0; i < Draws; ++i)
        drawn += DrawHardTarget(weights, 3, board, random) == number ? 1 : 0;
    return drawn / double(Draws);
}

} // namespace

TEST(HardPractice, TheNumberTheHistoryMarksHardComesAtLeastTwiceAsOftenAsInPlainPractice)
{
    THardWeights plain;
    plain.fill(PlainWeight);
    const THardWeights weights = HardNumberWeights(Fixture, "pupil");
    EXPECT_GT(weights[Hard], PlainWeight);
    EXPECT_GE(ShareOf(Hard, weights), 2 * ShareOf(Hard, plain));
    EXPECT_EQ(HardNumberWeights(Fixture, "nobody at all"), plain) << "another player's history is plain practice";
}
