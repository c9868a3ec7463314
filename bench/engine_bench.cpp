// Whole games played by a seeded random player, the engine told the time: how many events a second it handles.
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
#include "bench/random_player.h"

namespace {

// A window reduced to counting the ends of games.
class BenchWindow : public TGameSubscriber {
public:
    int Games = 0;

private:
    void GameOver(const TGameSummary&) override { ++Games; }
};

// One event is one click of the player or one step of time, in which every deadline falling due is served.
void BM_EngineRandomGames(benchmark::State& state)
{
    constexpr int GamesPerIteration = 20;
    int errors = 0;
    int64_t events = 0, clicks = 0, games = 0, virtualMs = 0;
    uint32_t seed = 1;
    const auto wallStart = std::chrono::steady_clock::now();
    for (auto _ : state) {
        BenchWindow window;
        int64_t now = 0;
        TGameEngine game({}, now);
        game.Subscribe(window);
        game.Random().RandSeed = seed;
        game.NewGame(now);
        RandomPlayer player(seed++);
        try {
            while (window.Games < GamesPerIteration) {
                now += player.Pause();
                game.Advance(now);
                ++events;
                // As the window answers the end: play again, once the step has returned.
                if (game.GameOver()) {
                    if (window.Games < GamesPerIteration)
                        game.PlayAgain(now);
                    continue;
                }
                const int moves = player.Clicks();
                for (int i = 0; i < moves && !game.GameOver(); ++i) {
                    player.Move(game, now);
                    ++events;
                    ++clicks;
                }
            }
        } catch (const EZelmarError&) {
            ++errors;
        }
        games += window.Games;
        virtualMs += now;
    }
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    if (errors > 0 || games != static_cast<int64_t>(state.iterations()) * GamesPerIteration) {
        state.SkipWithError("the games did not run as expected");
        return;
    }
    state.counters["events_per_s"] = benchmark::Counter(static_cast<double>(events), benchmark::Counter::kIsRate);
    state.counters["clicks_per_s"] = benchmark::Counter(static_cast<double>(clicks), benchmark::Counter::kIsRate);
    state.counters["games_per_s"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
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
