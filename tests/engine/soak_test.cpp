// A seeded random player plays hundreds of whole games; the board's invariants hold after every event.
#include <algorithm>
#include <random>

#include "engine/level_table.h"
#include "tests/engine/engine_fixture.h"

namespace {

class RandomPlayer {
public:
    explicit RandomPlayer(uint32_t seed) : FRng(seed) {}

    // A click on an active row: usually a needed bit, sometimes a wrong one.
    void Move(TestEngine& game)
    {
        std::vector<int32_t> active;
        for (int32_t r = 0; r < BoardRows; ++r)
            if (RowKind[r] == RowActive)
                active.push_back(r);
        if (active.empty())
            return;
        const int32_t row = active[Pick(active.size())];
        TRowBits want;
        NumberToBits(RowTarget[row], want);
        std::vector<int32_t> needed;
        for (int32_t c = 0; c < RowCells; ++c)
            if (RowBits[row][c] != want[c])
                needed.push_back(c);
        const bool wrong = needed.empty() || Pick(5) == 0;
        game.Click(row, wrong ? static_cast<int32_t>(Pick(8)) : needed[Pick(needed.size())]);
    }

    int64_t Pause() { return 1 + static_cast<int64_t>(Pick(1500)); }
    std::size_t Pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(FRng); }

private:
    std::mt19937 FRng;
};

void ExpectInvariants(const TestEngine& game, int32_t highestScore)
{
    const int32_t n = game.FRowCount;
    ASSERT_GE(n, 0);
    ASSERT_LE(n, BoardRows);
    for (int32_t r = 0; r < BoardRows; ++r) {
        if (r >= n) {
            ASSERT_EQ(RowKind[r], RowEmpty) << "rows packed from the bottom";
            continue;
        }
        ASSERT_TRUE(RowKind[r] == RowActive || RowKind[r] == RowSolved);
        const int32_t t = RowTarget[r];
        ASSERT_GE(t, 1);
        ASSERT_LE(t, 254);
        ASSERT_TRUE(UsedNumbers.Contains(t));
        for (int32_t c = 0; c < RowCells; ++c)
            ASSERT_LE(RowBits[r][c], 1);
        for (int32_t s = 0; s < r; ++s) {
            if (RowTarget[s] == t) {
                ASSERT_EQ(OneBits(t), 1) << "only the level-0 rule repeats a target";
            }
        }
    }
    ASSERT_EQ(game.FPendingRemovals, game.SecondStages());
    ASSERT_EQ(game.FBestScore, highestScore);
    ASSERT_GE(game.FLevel, 0);
    ASSERT_LE(game.FLevel, MaxLevel);
}

TEST(Soak, RandomPlayerKeepsTheBoardConsistent)
{
    ScriptedWorld world;
    ResetBoardState();
    RandSeed = 4242;
    TestEngine game;
    game.Start();
    RandomPlayer player(99);
    constexpr int Games = 300;
    game.EndAnswers.assign(Games - 1, 1);
    int32_t highest = 0;
    int events = 0;
    while (!game.Closed) {
        world.Clock.Advance(player.Pause());
        highest = std::max(highest, game.FScore);
        ASSERT_NO_FATAL_FAILURE(ExpectInvariants(game, highest));
        const int clicks = static_cast<int>(player.Pick(3));
        for (int i = 0; i < clicks && !GameOver; ++i) {
            player.Move(game);
            ++events;
            highest = std::max(highest, game.FScore);
            ASSERT_NO_FATAL_FAILURE(ExpectInvariants(game, highest));
        }
    }
    EXPECT_EQ(game.EndDialogs, Games);
    EXPECT_EQ(game.Results.size(), static_cast<std::size_t>(Games));
    EXPECT_TRUE(world.Errors.empty());
    EXPECT_GT(events, Games * 10);
}

} // namespace
