// Row spawning: draws by level, distinct targets, the rebuild and the level-0 rule.
#include "tests/engine/engine_fixture.h"

#include "engine/level_table.h"

namespace {

// The target the generator would draw next for a count of one-bits, without disturbing it.
int32_t PeekDraw(uint32_t& seed, int32_t ones)
{
    const uint32_t saved = RandSeed;
    RandSeed = seed;
    TRowBits bits;
    for (int32_t set = 0; set < ones;) {
        uint8_t& cell = bits[Random(8)];
        if (cell == 0) {
            cell = 1;
            ++set;
        }
    }
    seed = RandSeed;
    RandSeed = saved;
    return BitsToNumber(bits);
}

TEST(LevelTable, OnesForLevelDrawsOnlyWhenThereIsAChoice)
{
    for (int32_t level = 0; level <= 30; ++level) {
        const int32_t fewest = level > 25 ? 3 : FewestOnes[level];
        const int32_t most = level > 25 ? 7 : MostOnes[level];
        for (uint32_t seed = 1; seed < 200; ++seed) {
            RandSeed = seed;
            const int32_t ones = OnesForLevel(level);
            ASSERT_GE(ones, fewest) << level;
            ASSERT_LE(ones, most) << level;
            ASSERT_EQ(RandSeed != seed, fewest != most) << "level " << level;
        }
    }
}

TEST(LevelTable, RandomBetweenCoversItsRangeEvenly)
{
    RandSeed = 7;
    int seen[5] = {};
    for (int i = 0; i < 5000; ++i)
        ++seen[RandomBetween(3, 7) - 3];
    for (int count : seen)
        EXPECT_NEAR(count, 1000, 150);
}

TEST(LevelTable, Pace)
{
    const int32_t expected[] = {5000,  10000, 7000, 5000, 10000, 7000, 5000, 10000, 7000, 5000,
                                10000, 7000,  5000, 10000, 7000, 5000, 10000, 7000, 5000, 4000,
                                4000,  3000,  3000, 2000, 2000,  1000, 1000};
    for (int32_t level = 0; level <= 26; ++level)
        EXPECT_EQ(PaceForLevel(level), expected[level]) << level;
}

class SpawnTest : public EngineTest {};

TEST_F(SpawnTest, TargetsFollowTheLevelAndStayDistinct)
{
    for (int32_t level : {0, 1, 3, 4, 7, 10, 13, 16, 19, 25, 26}) {
        const int32_t fewest = level > 25 ? 3 : FewestOnes[level];
        const int32_t most = level > 25 ? 7 : MostOnes[level];
        for (int round = 0; round < 40; ++round) {
            game->NewGame();
            game->FLevel = level;
            for (int r = 0; r < 6; ++r)
                game->SpawnRow();
            ASSERT_EQ(game->FRowCount, 6);
            for (int32_t r = 0; r < 6; ++r) {
                ASSERT_EQ(RowKind[r], RowActive);
                ASSERT_GE(OneBits(RowTarget[r]), fewest) << level;
                ASSERT_LE(OneBits(RowTarget[r]), most) << level;
                ASSERT_TRUE(UsedNumbers.Contains(RowTarget[r]));
                ASSERT_EQ(BitsToNumber(RowBits[r]), 0);
                for (int32_t s = 0; s < r; ++s)
                    ASSERT_NE(RowTarget[r], RowTarget[s]) << "level " << level;
            }
        }
    }
}

TEST_F(SpawnTest, NewRowTakesTheLowestFreePlace)
{
    PlaceRow(0, 1);
    PlaceRow(1, 2);
    PlaceRow(2, 4);
    game->FRowCount = 3;
    game->SpawnRow();
    EXPECT_EQ(RowKind[3], RowActive);
    EXPECT_EQ(RowKind[4], RowEmpty);
    EXPECT_EQ(game->FRowCount, 4);
    EXPECT_GE(game->Draws, 2);
}

TEST_F(SpawnTest, LevelZeroAcceptsAnyDrawOnceAllEightAreUsed)
{
    for (int32_t n = 1; n <= 128; n *= 2)
        UsedNumbers.Include(n);
    PlaceRow(0, 8);
    uint32_t seed = RandSeed;
    const int32_t first = PeekDraw(seed, 1);
    game->SpawnRow();
    EXPECT_EQ(RowTarget[1], first);
    EXPECT_EQ(RandSeed, seed) << "exactly one draw attempt";
}

TEST_F(SpawnTest, TwoRejectedDrawsRebuildTheUsedSetFromTheBoard)
{
    game->FLevel = 1;
    uint32_t seed = RandSeed;
    const int32_t first = PeekDraw(seed, 2);
    int32_t second = PeekDraw(seed, 2);
    UsedNumbers.Include(first);
    UsedNumbers.Include(second);
    UsedNumbers.Include(3 * 64); // handed out earlier, no longer on the board
    PlaceRow(0, 5);
    const int32_t third = PeekDraw(seed, 2);
    ASSERT_NE(third, 5) << "the fixed seed must not draw the board's own target third";
    game->SpawnRow();
    EXPECT_EQ(RowTarget[1], third);
    EXPECT_EQ(CountUsed(UsedNumbers), 2);
    EXPECT_TRUE(UsedNumbers.Contains(5));
    EXPECT_TRUE(UsedNumbers.Contains(third));
}

TEST_F(SpawnTest, FullBoardWithoutPendingRemovalEndsTheGame)
{
    for (int32_t r = 0; r < 6; ++r)
        PlaceRow(r, 1 << r);
    game->SpawnRow();
    EXPECT_TRUE(GameOver);
    EXPECT_EQ(game->EndDialogs, 1);
    EXPECT_TRUE(game->Closed);
}

} // namespace
