// The weights a history gives the numbers: hard ones more, ones solved fast again and again less, the rest plain.
#include <gtest/gtest.h>

#include "records/history_weights.h"

namespace {

// One game of these rows, each `target:ms:wrong`.
THistoryGame Game(std::initializer_list<THistoryRow> rows)
{
    THistoryGame game;
    game.Rows = rows;
    game.RowsSolved = static_cast<int32_t>(game.Rows.size());
    return game;
}

} // namespace

TEST(HardNumberWeights, FollowEachNumbersRecentSolvesAgainstThePlayersMean)
{
    // Numbers of three ones, the player's mean 2000 ms once the rows below are in.
    const THistoryRow usual{7, 0, 2000};
    const struct {
        const char* what;
        std::vector<THistoryRow> solves; // of 11, among many usual rows of 7
        uint32_t weight;
    } cases[] = {
        {"never solved", {}, PlainWeight},
        {"once with a wrong bit", {{11, 4, 1000}}, 300},
        {"twice far slower than the mean", {{11, 0, 3100}, {11, 0, 3100}}, 700},
        {"hard again and again, up to the most", std::vector<THistoryRow>(6, {11, 1, 100}), HardestWeight},
        {"a little slower than the mean", {{11, 0, 2900}}, PlainWeight},
        {"three times fast", std::vector<THistoryRow>(3, {11, 0, 1000}), 29},
        {"fast again and again, down to the least", std::vector<THistoryRow>(6, {11, 0, 1000}), EasiestWeight},
        {"hard long ago, fast in all its latest solves",
         [] {
             std::vector<THistoryRow> rows(4, THistoryRow{11, 1, 1000});
             rows.insert(rows.end(), RecentSolves, THistoryRow{11, 0, 1000});
             return rows;
         }(),
         EasiestWeight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        THardNumberTally tally;
        THistoryGame game = Game({});
        game.Rows.assign(200, usual);
        game.Rows.insert(game.Rows.end(), c.solves.begin(), c.solves.end());
        tally.Add(game);
        const auto weights = tally.Weights();
        EXPECT_EQ(weights[11], c.weight);
        EXPECT_EQ(weights[13], PlainWeight) << "a number never solved stays plain";
    }
}

TEST(HardNumberWeights, WithNoHistoryEveryNumberIsPlain)
{
    const auto weights = THardNumberTally().Weights();
    for (const uint32_t w : weights)
        EXPECT_EQ(w, PlainWeight);
}
