// The draw of a hard number: the count of ones kept, the board's numbers never drawn, the chances as the weights say.
#include <gtest/gtest.h>

#include <bit>
#include <map>

#include "engine/hard_numbers.h"
#include "tests/engine/engine_fixture.h"

namespace {

THardWeights Alike(uint32_t weight)
{
    THardWeights weights;
    weights.fill(weight);
    return weights;
}

} // namespace

TEST(HardNumbers, DrawsEveryNumberOfTheCountThatIsNotOnTheBoardAndNoOther)
{
    THardWeights weighted = Alike(0);
    weighted[3] = 50;
    TNumberSet board;
    for (const int32_t n : {3, 5, 6, 9, 10})
        board.Include(n);
    board.Include(3);
    const struct {
        const char* what;
        THardWeights weights;
        int32_t ones;
        TNumberSet onBoard;
        size_t possible;
    } cases[] = {
        {"one one, nothing on the board", Alike(100), 1, {}, 8},
        {"two ones, five of them on the board", Alike(100), 2, board, 28 - 5},
        {"two ones, one weighed and the rest 0", weighted, 2, {}, 28},
        {"two ones, every weight at its largest, far past the cap", Alike(UINT32_MAX), 2, {}, 28},
        {"seven ones", Alike(7), 7, {}, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TRandom random(11);
        std::map<int32_t, int> drawn;
        for (int i = 0; i < 20000; ++i) {
            const int32_t n = DrawHardTarget(c.weights, c.ones, c.onBoard, random);
            ASSERT_EQ(std::popcount(static_cast<unsigned>(n)), c.ones);
            ASSERT_FALSE(c.onBoard.Contains(n));
            ++drawn[n];
        }
        EXPECT_EQ(drawn.size(), c.possible);
    }
}

TEST(HardNumbers, ANumberComesAsOftenAsItsWeightSays)
{
    THardWeights weights = Alike(100);
    weights[7] = 400;
    TRandom random(5);
    constexpr int Draws = 56000;
    int sevens = 0;
    for (int i = 0; i < Draws; ++i)
        sevens += DrawHardTarget(weights, 3, {}, random) == 7 ? 1 : 0;
    // 400 of 400 + 55 * 100: about 6.8%, against 1.8% for each of the others.
    EXPECT_NEAR(sevens / double(Draws), 400.0 / 5900, 0.005);
}

TEST(HardNumbers, ACountOutOfRangeOrABoardHoldingEveryNumberIsAFault)
{
    TRandom random(1);
    EXPECT_THROW(DrawHardTarget(Alike(1), 0, {}, random), ERangeError);
    EXPECT_THROW(DrawHardTarget(Alike(1), 8, {}, random), ERangeError);
    TNumberSet all;
    for (int32_t k = 0; k < 8; ++k)
        all.Include(1 << k);
    EXPECT_THROW(DrawHardTarget(Alike(1), 1, all, random), ERangeError);
}

// The third kind of game draws its targets by the weights handed in, within the level's ones, never one on the
// board, and a full board only waits, as in practice.
TEST_F(EngineTest, PracticeOfHardNumbersDrawsByTheWeightsItIsHanded)
{
    THardWeights weights{};
    weights[4] = 64; // 4 is hard; every other one-bit number weighs 1
    game.SetHardWeights(weights);
    int fours = 0, rows = 0;
    for (int round = 0; round < 200; ++round) {
        Start({TGameKind::HardPractice, 0});
        ASSERT_EQ(game.RowCount(), 1);
        const int32_t target = game.Board().RowTarget[0];
        EXPECT_EQ(__builtin_popcount(static_cast<unsigned>(target)), 1) << "level 0 has one-bit targets";
        fours += target == 4;
        ++rows;
    }
    EXPECT_GT(fours, rows * 3 / 4) << "the heavy number comes 64 times as often as each other";
    EXPECT_LT(fours, rows) << "yet every number stays possible";

    Start({TGameKind::HardPractice, 0});
    for (int32_t row = 0; row < BoardRows - 1; ++row)
        Place(row, 1 << row); // the heavy 4 among them
    Wait(game.Pace());
    ASSERT_EQ(game.RowCount(), BoardRows);
    EXPECT_GE(game.Board().RowTarget[BoardRows - 1], 1 << (BoardRows - 1)) << "never a number on the board";
    Wait(game.Pace());
    EXPECT_FALSE(game.GameOver()) << "a full board waits, as in practice";
}
