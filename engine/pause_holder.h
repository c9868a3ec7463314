// Who may hold the game paused: the game runs again only once none of them holds it.
#pragma once

#include <cstdint>

enum class TPauseHolder : uint8_t {
    Key,           // P or Pause
    Minimised,     // the main window was minimised
    Rules,         // the rules window is open
    Records,       // the records window is open
    NewGameWindow, // the window that starts a chosen game is open
    Progress,      // the window of the player's progress is open
};
