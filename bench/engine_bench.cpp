// Whole games played by a seeded random player under the virtual clock: how many events a second the engine handles.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "bench/summary.h"
#include "engine/board.h"
#include "engine/game_engine.h"
#include "engine/random.h"
#include "tests/support/random_player.h"
#include "core/clock.h"
#include "core/errors.h"
#include "core/modal.h"
#include "tests/support/virtual_clock.h"

namespace {

// A window reduced to counting; each end of a game answers "play again" until the last game.
class BenchWindow : public TGameListener {
public:
    int GamesLeft = 0;
    int Games = 0;
    bool Closed = false;
    // Declared last, so the counters are set before the engine is built with a reference to this
    // window.
    TGameEngine Game{*this};

private:
    void DrawBoard() override {}
    void LevelChanged(int32_t) override {}
    void ScoreChanged(int32_t) override {}
    void PlayChanged() override {}
    void GameOver(int32_t) override
    {
        ++Games;
        // With GamesLeft at 20, the first 19 ends start another game from inside this call and the
        // twentieth sets Closed, which ends the benchmark's loop.
        if (--GamesLeft > 0)
            Game.PlayAgain();
        else
            Closed = true;
    }
};

// One event is one click of the player or one step of the clock, in which every timer falling due fires.
void BM_EngineRandomGames(benchmark::State& state)
{
    constexpr int GamesPerIteration = 20;
    VirtualClock clock;
    clock.SetTimeLimit(std::numeric_limits<int64_t>::max()); // many games run on one clock
    // This clock and the error handler's counter are locals of this function, so both hooks are
    // reset below before it returns.
    SetClock(&clock);
    int errors = 0;
    SetErrorHandler([&](const std::string&) { ++errors; });
    int64_t events = 0, clicks = 0, games = 0, virtualMs = 0;
    uint32_t seed = 1;
    const auto wallStart = std::chrono::steady_clock::now();
    for (auto _ : state) {
        BenchWindow window;
        TGameEngine& game = window.Game;
        // Game and player take the same seed, which grows by one per iteration: iterations get
        // different seeds, yet each run of the benchmark starts again from seed 1 and repeats the
        // sequence.
        game.Random().RandSeed = seed;
        window.GamesLeft = GamesPerIteration;
        game.NewGame();
        RandomPlayer player(seed++);
        // The clock runs on across iterations, so only the difference belongs to this one.
        const int64_t startMs = clock.Now();
        while (!window.Closed) {
            // A pause followed by three clicks adds four events and three clicks to the totals.
            clock.Advance(player.Pause());
            ++events;
            const int moves = player.Clicks();
            for (int i = 0; i < moves && !game.GameOver(); ++i) {
                player.Move(game);
                ++events;
                ++clicks;
            }
        }
        games += window.Games;
        virtualMs += clock.Now() - startMs;
    }
    // Wall time for the summary line; the counters marked kIsRate are divided by the library's own
    // measured time instead, so the two rates can differ.
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    SetErrorHandler(nullptr);
    SetClock(nullptr);
    // Three iterations must have ended 60 games. Returning here also keeps a failed run from
    // recording a figure.
    if (errors > 0 || games != static_cast<int64_t>(state.iterations()) * GamesPerIteration) {
        state.SkipWithError("the games did not run as expected");
        return;
    }
    state.counters["events_per_s"] = benchmark::Counter(static_cast<double>(events), benchmark::Counter::kIsRate);
    state.counters["clicks_per_s"] = benchmark::Counter(static_cast<double>(clicks), benchmark::Counter::kIsRate);
    state.counters["games_per_s"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
    // 1,200,000 virtual ms over 20 games gives 60 s per game.
    state.counters["virtual_s_per_game"] = static_cast<double>(virtualMs) / 1000.0 / static_cast<double>(games);
    state.SetItemsProcessed(events);
    char line[200];
    std::snprintf(line, sizeof line,
                  "engine: %.0f events/s (%.0f clicks/s, %.1f games/s, %.0f virtual s per game, %lld games)",
                  static_cast<double>(events) / wallSeconds, static_cast<double>(clicks) / wallSeconds,
                  static_cast<double>(games) / wallSeconds, static_cast<double>(virtualMs) / 1000.0 / static_cast<double>(games),
                  static_cast<long long>(games));
    RecordFigure("engine", line);
}
BENCHMARK(BM_EngineRandomGames)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
