// A seeded random player plays hundreds of whole games; the board's invariants hold after every event.
#include <algorithm>

#include "engine/level_table.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/random_player.h"

namespace {

// One loop alternates advances of the scripted clock with bursts of random clicks, and the checker
// reads the board and the game's counters after both. The checker changes nothing; it needs the
// caller's running maximum of the score, so that maximum is updated just before each call. A
// failed ASSERT returns from the checker alone, which is why the calls stand inside
// ASSERT_NO_FATAL_FAILURE: that ends the test as well.
void ExpectInvariants(const TestEngine& game, int32_t highestScore)
{
    const int32_t n = game.FRowCount;
    const auto& [RowKind, RowBits, RowTarget, UsedNumbers, over] = game.Board();
    ASSERT_GE(n, 0);
    ASSERT_LE(n, BoardRows);
    for (int32_t r = 0; r < BoardRows; ++r) {
        if (r >= n) {
            ASSERT_EQ(RowKind[r], RowEmpty) << "rows packed from the bottom";
            continue;
        }
        ASSERT_TRUE(RowKind[r] == RowActive || RowKind[r] == RowSolved);
        const int32_t t = RowTarget[r];
        // 0 and 255 are both out of range. A new row starts with no bits set, so a target of 0
        // would be solved on arrival.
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
    TestEngine game;
    game.FRandom.RandSeed = 4242;
    game.Start();
    RandomPlayer player(99);
    constexpr int Games = 300;
    // That makes 299 scripted answers for the 300 dialogs expected below; the last dialog gets
    // none, and the loop runs until the game has closed.
    game.EndAnswers.assign(Games - 1, 1);
    int32_t highest = 0;
    int events = 0;
    while (!game.Closed) {
        world.Clock.Advance(player.Pause());
        highest = std::max(highest, game.FScore);
        ASSERT_NO_FATAL_FAILURE(ExpectInvariants(game, highest));
        const int clicks = player.Clicks();
        for (int i = 0; i < clicks && !game.GameOver(); ++i) {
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
