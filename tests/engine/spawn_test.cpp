// Row spawning: draws by level, distinct targets, the rebuild and the level-0 rule.
#include "tests/engine/engine_fixture.h"

#include <algorithm>

#include "engine/level_table.h"

namespace {

// The target the generator would draw next for a count of one-bits, without disturbing it.
int32_t PeekDraw(uint32_t& seed, int32_t ones)
{
    // The copy advances on its own and its state is written back at the end, so calls in a row
    // give the draws in a row while the game's generator stays put.
    TRandom random(seed);
    TRowBits bits;
    // A place already set costs another draw and adds nothing: for two bits, the places 2, 2, 5
    // take three draws. More than eight bits could not be reached, and the loop would not end.
    for (int32_t set = 0; set < ones;) {
        uint8_t& cell = bits[random.Random(8)];
        if (cell == 0) {
            cell = 1;
            ++set;
        }
    }
    seed = random.RandSeed;
    return BitsToNumber(bits);
}

// The fewest and most one-bits of a new target at each level, as the game's rules set them out.
struct LevelOnes {
    int32_t level, fewest, most;
};
// The row for level 40 checks that the range of 3 to 7 holds past the end of the consecutive
// levels.
const LevelOnes Levels[] = {
    {0, 1, 1},  {1, 2, 2},  {2, 2, 2},  {3, 2, 2},  {4, 3, 3},  {5, 3, 3},  {6, 3, 3},  {7, 4, 4},
    {8, 4, 4},  {9, 4, 4},  {10, 3, 5}, {11, 3, 5}, {12, 3, 5}, {13, 4, 6}, {14, 4, 6}, {15, 4, 6},
    {16, 5, 7}, {17, 5, 7}, {18, 5, 7}, {19, 3, 7}, {20, 3, 7}, {21, 3, 7}, {22, 3, 7}, {23, 3, 7},
    {24, 3, 7}, {25, 3, 7}, {26, 3, 7}, {27, 3, 7}, {40, 3, 7},
};

TEST(LevelTable, OnesForLevelCoversTheLevelsRangeAndDrawsOnlyWhenThereIsAChoice)
{
    for (const LevelOnes& l : Levels) {
        int32_t lowest = 99, highest = -1;
        // With 399 seeds per level both ends of the range must turn up, because the smallest and
        // largest counts are compared exactly.
        for (uint32_t seed = 1; seed < 400; ++seed) {
            TRandom random(seed);
            const int32_t ones = OnesForLevel(random, l.level);
            lowest = std::min(lowest, ones);
            highest = std::max(highest, ones);
            // Where the fewest and the most are equal, the seed must not move. The spawn tests
            // below rely on this when they predict a target at levels 0 and 1 from the bit draws
            // alone.
            ASSERT_EQ(random.RandSeed != seed, l.fewest != l.most) << "level " << l.level;
        }
        EXPECT_EQ(lowest, l.fewest) << "level " << l.level;
        EXPECT_EQ(highest, l.most) << "level " << l.level;
    }
}

TEST(LevelTable, RandomBetweenCoversItsRangeEvenly)
{
    // Five values share 5000 draws, so about 1000 each. The standard deviation of one count is
    // about 28, so the tolerance of 150 is over five of them, and the fixed seed makes the result
    // repeatable.
    TRandom random(7);
    int seen[5] = {};
    for (int i = 0; i < 5000; ++i)
        ++seen[RandomBetween(random, 3, 7) - 3];
    for (int count : seen)
        EXPECT_NEAR(count, 1000, 150);
}

TEST(LevelTable, Pace)
{
    // Milliseconds, indexed by level from 0 to 26. Up to level 18 the values repeat in threes, so
    // level 16 has the 10000 of level 1; from level 19 they go down to 1000.
    const int32_t expected[] = {5000,  10000, 7000, 5000, 10000, 7000, 5000, 10000, 7000, 5000,
                                10000, 7000,  5000, 10000, 7000, 5000, 10000, 7000, 5000, 4000,
                                4000,  3000,  3000, 2000, 2000,  1000, 1000};
    for (int32_t level = 0; level <= 26; ++level)
        EXPECT_EQ(PaceForLevel(level), expected[level]) << level;
}

class SpawnTest : public EngineTest {};

// Six rows fill the board. Even level 0 can keep them distinct, since it has eight one-bit numbers
// to choose from.
TEST_F(SpawnTest, TargetsFollowTheLevelAndStayDistinct)
{
    for (const auto& [level, fewest, most] : Levels) {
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
                // A new row must hold no bits from an earlier round.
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
    // The rows are placed by hand, so the count is set to match before the spawn.
    game->FRowCount = 3;
    game->SpawnRow();
    EXPECT_EQ(RowKind[3], RowActive);
    EXPECT_EQ(RowKind[4], RowEmpty);
    EXPECT_EQ(game->FRowCount, 4);
    EXPECT_GE(game->Draws, 2);
}

TEST_F(SpawnTest, LevelZeroAcceptsAUsedDrawOnlyOnceAllEightAreUsed)
{
    struct Case {
        int32_t used; // one-bit numbers handed out, from 1 upwards
        bool oneAttempt;
    };
    // With seven used, 1 to 64 are taken and 128 is still free, so a used draw must be rejected.
    // With eight used no free number is left, and the first draw must be taken although it
    // repeats.
    for (const Case c : {Case{7, false}, Case{8, true}}) {
        game->NewGame();
        for (int32_t k = 0; k < c.used; ++k)
            UsedNumbers.Include(1 << k);
        PlaceRow(0, 1);
        // A seed whose first draw is one of the handed-out numbers.
        uint32_t seed = 1, after = 0;
        // Seeds are tried until the first draw is a used number. `after` then holds the
        // generator's state following exactly that one draw.
        int32_t first = 0;
        do {
            RandSeed = ++seed;
            after = seed;
            first = PeekDraw(after, 1);
        } while (!UsedNumbers.Contains(first));
        game->SpawnRow();
        // The states are equal only if the spawn stopped after one attempt; a second attempt would
        // have moved the seed on.
        EXPECT_EQ(RandSeed == after, c.oneAttempt) << c.used << " used";
        if (c.oneAttempt) {
            EXPECT_EQ(RowTarget[1], first);
        }
    }
}

TEST_F(SpawnTest, TheCountOfOneBitsIsDrawnAgainForEveryAttempt)
{
    // Level 10 draws 3 to 5 one-bits. With every 3-bit number handed out, a first attempt of 3 bits
    // is rejected, and a fresh count lets the next attempt have 4 or 5.
    int firstWasThree = 0, laterHadMore = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        game->NewGame();
        game->FLevel = 10;
        for (int32_t n = 1; n <= 254; ++n)
            if (OneBits(n) == 3)
                UsedNumbers.Include(n);
        // A copy with the same seed foretells the count of the spawn's first attempt. Seeds that
        // start with 4 or 5 bits show nothing about a retry and are skipped.
        TRandom peek(seed);
        if (OnesForLevel(peek, 10) != 3)
            continue;
        ++firstWasThree;
        RandSeed = seed;
        game->SpawnRow();
        laterHadMore += OneBits(RowTarget[0]) > 3;
    }
    // About a third of the 200 seeds should start with three bits; this guards against a result
    // drawn from too few of them.
    ASSERT_GT(firstWasThree, 20);
    // Not every retry has to give more bits: a second count of 3 is rejected too, and the rebuild
    // then frees the 3-bit numbers. A count kept from the first attempt would leave this sum at
    // zero.
    EXPECT_GT(laterHadMore, firstWasThree / 3);
}

TEST_F(SpawnTest, TwoRejectedDrawsRebuildTheUsedSetFromTheBoard)
{
    game->FLevel = 1;
    // The three predicted draws share this local seed, each starting where the one before ended.
    // Level 1 has a fixed count of two bits, so nothing else comes between them.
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
    // After the rebuild the set holds the board's 5 and the new target. The stale 192 and the two
    // rejected numbers are gone, unless the third draw happens to equal one of them.
    EXPECT_EQ(CountUsed(UsedNumbers), 2);
    EXPECT_TRUE(UsedNumbers.Contains(5));
    EXPECT_TRUE(UsedNumbers.Contains(third));
}

TEST_F(SpawnTest, FullBoardWithoutPendingRemovalEndsTheGame)
{
    // Six distinct targets, 1 to 32, take all the places, and none of the rows is waiting to be
    // removed.
    for (int32_t r = 0; r < 6; ++r)
        PlaceRow(r, 1 << r);
    game->SpawnRow();
    EXPECT_TRUE(GameOver);
    EXPECT_EQ(game->EndDialogs, 0) << "the end comes after the spawn has returned";
    // The spawn only marks the game as over; the dialog runs from the message queue, so messages
    // must be processed before it can be counted.
    world.Clock.ProcessMessages();
    EXPECT_EQ(game->EndDialogs, 1);
    EXPECT_TRUE(game->Closed);
}

} // namespace
