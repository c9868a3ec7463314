// A seeded random player plays hundreds of whole games; the board's invariants hold after every command.
#include <algorithm>
#include <random>

#include "engine/level_table.h"
#include "tests/engine/engine_fixture.h"

namespace {

// After random pauses of up to 1.5 s, slow enough that boards fill and games end, it clicks active rows:
// usually a cell that differs from the target, sometimes any cell.
class TRandomPlayer {
public:
    // One generator serves Pause, Clicks and Move, so the order of those calls is part of what a
    // seed reproduces; an extra draw anywhere changes every later choice.
    explicit TRandomPlayer(uint32_t seed) : FRng(seed) {}

    // From 1 to 1500 ms; the added 1 keeps the clock moving forward on every turn.
    TMs Pause() { return 1 + static_cast<TMs>(Pick(1500)); }
    int Clicks() { return static_cast<int>(Pick(3)); }

    void Move(TGameEngine& game, TMs now)
    {
        const TBoard& board = game.Board();
        std::vector<int32_t> active, needed;
        for (int32_t r = 0; r < BoardRows; ++r)
            if (board.RowKind[r] == RowActive)
                active.push_back(r);
        // This must come before the draw below, as Pick cannot take 0.
        if (active.empty())
            return;
        const int32_t row = active[Pick(active.size())];
        // Cell c holds bit c of the target, lowest first: an empty row with target 5 needs cells 0
        // and 2.
        for (int32_t c = 0; c < RowCells; ++c)
            if (board.RowBits[row][c] != ((board.RowTarget[row] >> c) & 1))
                needed.push_back(c);
        // A row just solved stays active until it scores, with no cell left to put right; then any
        // cell is clicked, which also keeps Pick from an empty list. Otherwise one click in five
        // is a blind one.
        const bool any = needed.empty() || Pick(5) == 0;
        game.ToggleCell(row, any ? static_cast<int32_t>(Pick(RowCells)) : needed[Pick(needed.size())], now);
    }

private:
    // The distribution includes both its ends, hence n - 1. With n = 0 that would wrap round to
    // the largest size_t, so n must be at least 1.
    std::size_t Pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(FRng); }

    std::mt19937 FRng;
};

// The ASSERT macros only return from this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE
// to stop the whole test. The caller tracks highestScore over all games, independently of the
// engine.
void ExpectInvariants(const TGameEngine& game, int32_t highestScore)
{
    const int32_t n = game.RowCount();
    const TBoard& board = game.Board();
    ASSERT_GE(n, 0);
    ASSERT_LE(n, BoardRows);
    for (int32_t r = 0; r < BoardRows; ++r) {
        if (r >= n) {
            ASSERT_EQ(board.RowKind[r], RowEmpty) << "rows packed from the bottom";
            continue;
        }
        ASSERT_TRUE(board.RowKind[r] == RowActive || board.RowKind[r] == RowSolved);
        const int32_t t = board.RowTarget[r];
        ASSERT_GE(t, 1);
        // A target has one to seven ones in its eight cells, so neither 0 nor 255 can occur.
        ASSERT_LE(t, 254);
        ASSERT_TRUE(board.UsedNumbers.Contains(t));
        for (int32_t c = 0; c < RowCells; ++c)
            ASSERT_LE(board.RowBits[r][c], 1);
        for (int32_t s = 0; s < r; ++s) {
            if (board.RowTarget[s] == t) {
                ASSERT_EQ(OneBits(t), 1) << "only the level-0 rule repeats a target";
            }
        }
    }
    const auto leaving = game.Leaving();
    // Leaving may also list solved rows that are not yet at stage 2; RowsLeaving must count just
    // those that are.
    ASSERT_EQ(game.RowsLeaving(), std::count_if(leaving.begin(), leaving.end(),
                                                [](const TGameEngine::TLeaving& l) { return l.Stage == 2; }));
    ASSERT_EQ(game.BestScore(), highestScore);
    ASSERT_GE(game.Level(), 0);
    ASSERT_LE(game.Level(), MaxLevel);
}

TEST(Soak, RandomPlayerKeepsTheBoardConsistent)
{
    TGameEngine game;
    TRecorder told(game);
    game.Subscribe(told);
    // Set before NewGame, so that the first game's draws repeat from run to run too.
    game.Random().RandSeed = 4242;
    TMs now = 0;
    game.NewGame(now);
    TRandomPlayer player(99);
    constexpr int Games = 300;
    int32_t highest = 0;
    int clicks = 0;
    while (told.Ended.size() < static_cast<std::size_t>(Games)) {
        // The answer to the end of a game comes after the command that told it.
        if (game.GameOver())
            game.PlayAgain(now);
        now += player.Pause();
        game.Advance(now);
        // Rows can score as time passes as well as after a click, so the highest is brought up to
        // date after both, before the check against BestScore.
        highest = std::max(highest, game.Score());
        ASSERT_NO_FATAL_FAILURE(ExpectInvariants(game, highest));
        for (int i = player.Clicks(); i > 0 && !game.GameOver(); --i) {
            player.Move(game, now);
            ++clicks;
            highest = std::max(highest, game.Score());
            ASSERT_NO_FATAL_FAILURE(ExpectInvariants(game, highest));
        }
        if (game.GameOver()) {
            ASSERT_FALSE(told.Ended.empty());
            ASSERT_EQ(told.Ended.back().Score, game.Score());
        }
    }
    EXPECT_EQ(told.Count("GameOver"), Games) << "each game told once";
    // Games here run to their end and are followed by PlayAgain; none may be reported as left.
    EXPECT_TRUE(told.Left.empty());
    // More than 3000 moves in all, so the run cannot pass with a player that hardly plays.
    EXPECT_GT(clicks, Games * 10);
}

} // namespace
