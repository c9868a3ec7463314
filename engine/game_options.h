// The kind of game and the level it starts at: a plain value the windows pass in and the engine reads.
#pragma once

#include <cstdint>

#include "engine/level_table.h"

enum class TGameKind : uint8_t {
    Record,   // the game for the table: a full board ends it
    Practice, // a full board only waits; nothing is entered in the table
    HardPractice, // practice of the numbers the player finds hard: targets drawn by the weights handed in
};

struct TGameOptions {
    TGameKind Kind = TGameKind::Record;
    // 0 to MaxLevel.
    int32_t StartLevel = 0;

    // Only a record game from level 0 competes for the table: a higher start scores more per row.
    bool EntersTable() const { return Kind == TGameKind::Record && StartLevel == 0; }
    bool IsPractice() const { return Kind != TGameKind::Record; }
    bool operator==(const TGameOptions&) const = default;
};
