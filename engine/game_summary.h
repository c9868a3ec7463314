// What one game came to, for the player's history: told when a game ends and when one is left unfinished.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/game_options.h"

// A row the player solved.
struct TSolvedRow {
    int32_t Target = 0;
    // From the row's arrival to the click that solved it, paused time left out.
    int64_t SolveMs = 0;
    // The place values set wrongly on the way: bit k for 2^k.
    uint8_t WrongBits = 0;
};

struct TGameSummary {
    TGameOptions Options;
    int32_t LevelReached = 0;
    int32_t Score = 0;
    // Every wrong one set, each of which cost points.
    int32_t WrongBits = 0;
    // Paused time left out.
    int64_t PlayedMs = 0;
    // A record game that filled the board; false for a game left for a new one or by closing.
    bool Finished = false;
    // In the order they were solved.
    std::vector<TSolvedRow> Rows;
};
