// Row spawning: draws by level, distinct targets, the rebuild of the used numbers, the level-0 rule, and the
// same rows from the same seed.
#include "tests/engine/engine_fixture.h"

#include <algorithm>

#include "engine/level_table.h"
#include "engine/random.h"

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

TEST(LevelTable, OnesForLevelCoversTheLevelsRangeAndDrawsOnlyWhenThereIsAChoice)
{
    std::vector<TLevelRule> rules(std::begin(LevelRules), std::end(LevelRules));
    // Beyond the last level the last range holds.
    rules.push_back({27, 1000, 3, 7});
    rules.push_back({40, 1000, 3, 7});
    for (const TLevelRule& rule : rules) {
        SCOPED_TRACE(rule.Level);
        int32_t lowest = 99, highest = -1;
        for (uint32_t seed = 1; seed < 400; ++seed) {
            TRandom random(seed);
            const int32_t ones = OnesForLevel(random, rule.Level);
            lowest = std::min(lowest, ones);
            highest = std::max(highest, ones);
            ASSERT_EQ(random.RandSeed != seed, rule.Fewest != rule.Most);
        }
        EXPECT_EQ(lowest, rule.Fewest);
        EXPECT_EQ(highest, rule.Most);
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
    for (const TLevelRule& rule : LevelRules)
        EXPECT_EQ(PaceForLevel(rule.Level), rule.Pace) << rule.Level;
}

class SpawnTest : public EngineTest {};

TEST_F(SpawnTest, TargetsFollowTheLevelAndStayDistinct)
{
    for (const TLevelRule& rule : LevelRules) {
        SCOPED_TRACE(rule.Level);
        for (int round = 0; round < 40; ++round) {
            Start(Record(rule.Level));
            while (game.RowCount() < BoardRows)
                At(*game.NextRowDue());
            for (int32_t r = 0; r < BoardRows; ++r) {
                ASSERT_EQ(Board().RowKind[r], RowActive);
                ASSERT_GE(OneBits(Board().RowTarget[r]), rule.Fewest);
                ASSERT_LE(OneBits(Board().RowTarget[r]), rule.Most);
                ASSERT_TRUE(Board().UsedNumbers.Contains(Board().RowTarget[r]));
                ASSERT_EQ(BitsToNumber(Board().RowBits[r]), 0);
                for (int32_t s = 0; s < r; ++s)
                    ASSERT_NE(Board().RowTarget[r], Board().RowTarget[s]);
            }
        }
    }
}

TEST_F(SpawnTest, NewRowTakesTheLowestFreePlace)
{
    Place(0, 1);
    Place(1, 2);
    Place(2, 4);
    told.Clear();
    At(1000);
    EXPECT_EQ(Board().RowKind[3], RowActive);
    EXPECT_EQ(Board().RowKind[4], RowEmpty);
    EXPECT_EQ(game.RowCount(), 4);
    EXPECT_EQ(told.Events, (std::vector<std::string>{"Board", "Arrived 3", "NextDue 6000"}));
}

TEST_F(SpawnTest, LevelZeroAcceptsAUsedDrawOnlyOnceAllEightAreUsed)
{
    struct Case {
        int32_t used; // one-bit numbers handed out, from 1 upwards
        bool oneAttempt;
    };
    for (const Case c : {Case{7, false}, Case{8, true}}) {
        SCOPED_TRACE(c.used);
        game.NewGame(now);
        // Each number in turn on the bottom row: handed out, and the last of them, 1, stays.
        for (int32_t k = c.used - 1; k >= 0; --k)
            Place(0, 1 << k);
        // A seed whose first draw is one of the handed-out numbers.
        uint32_t seed = 1, after = 0;
        int32_t first = 0;
        do {
            game.Random().RandSeed = ++seed;
            after = seed;
            first = PeekDraw(after, 1);
        } while (!Board().UsedNumbers.Contains(first));
        At(*game.NextRowDue());
        ASSERT_EQ(game.RowCount(), 2);
        EXPECT_EQ(game.Random().RandSeed == after, c.oneAttempt);
        if (c.oneAttempt) {
            EXPECT_EQ(Board().RowTarget[1], first);
        }
    }
}

TEST_F(SpawnTest, TheCountOfOneBitsIsDrawnAgainForEveryAttempt)
{
    // Level 10 draws 3 to 5 one-bits. With every 3-bit number handed out, a first attempt of 3 bits
    // is rejected, and a fresh count lets the next attempt have 4 or 5.
    int firstWasThree = 0, laterHadMore = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        TRandom peek(seed);
        if (OnesForLevel(peek, 10) != 3)
            continue;
        ++firstWasThree;
        Start(Record(10));
        for (int32_t n = 1; n <= 254; ++n)
            if (OneBits(n) == 3)
                Place(0, n);
        game.Random().RandSeed = seed;
        At(*game.NextRowDue());
        laterHadMore += OneBits(Board().RowTarget[1]) > 3;
    }
    ASSERT_GT(firstWasThree, 20);
    EXPECT_GT(laterHadMore, firstWasThree / 3);
}

TEST_F(SpawnTest, TwoRejectedDrawsRebuildTheUsedSetFromTheBoard)
{
    Start(Record(1));
    const uint32_t seed = game.Random().RandSeed;
    uint32_t draws = seed;
    const int32_t first = PeekDraw(draws, 2);
    const int32_t second = PeekDraw(draws, 2);
    const int32_t third = PeekDraw(draws, 2);
    ASSERT_NE(third, 5) << "the fixed seed must not draw the board's own target third";
    // Handed out on the bottom row in turn, 3 * 64 among them, which is no longer on the board; 5 stays.
    for (const int32_t target : {first, second, 3 * 64, 5})
        Place(0, target);
    At(*game.NextRowDue());
    EXPECT_EQ(game.Random().RandSeed, draws);
    EXPECT_EQ(Board().RowTarget[1], third);
    EXPECT_EQ(CountUsed(Board().UsedNumbers), 2);
    EXPECT_TRUE(Board().UsedNumbers.Contains(5));
    EXPECT_TRUE(Board().UsedNumbers.Contains(third));
}

TEST(Seeds, TheSameSeedAndTheSameCommandsGiveTheSameGame)
{
    struct TPlayed {
        std::vector<std::string> events;
        TBoard board;
    };
    const auto play = [](uint32_t seed) {
        TGameEngine game;
        TRecorder told(game);
        game.Subscribe(told);
        game.Random().RandSeed = seed;
        game.NewGame(0);
        for (TMs now = 1000; now <= 30000; now += 1000) {
            game.Advance(now);
            // Toggles the low cell of the bottom row each second: some solve it, some cost points.
            game.ToggleCell(0, 0, now);
        }
        return TPlayed{told.Events, game.Board()};
    };
    const TPlayed once = play(7), again = play(7), other = play(8);
    EXPECT_EQ(once.events, again.events);
    EXPECT_EQ(once.board.RowTarget, again.board.RowTarget);
    EXPECT_NE(once.board.RowTarget, other.board.RowTarget);
}

} // namespace
