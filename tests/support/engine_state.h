// The engine's own state, reached from a test as a derived class may reach it: for setting up a position in a
// game that a window owns. Never constructed.
#pragma once

#include "engine/game_engine.h"

class EngineState : private TGameEngine {
public:
    EngineState() = delete;

    static TTimer& AddTimerOf(TGameEngine& game) { return game.*(&EngineState::AddTimer); }
    static TBoard& BoardOf(TGameEngine& game) { return game.*(&EngineState::FBoard); }
    static int32_t& RowCountOf(TGameEngine& game) { return game.*(&EngineState::FRowCount); }
    static int32_t& ScoreOf(TGameEngine& game) { return game.*(&EngineState::FScore); }
    static int32_t& BestScoreOf(TGameEngine& game) { return game.*(&EngineState::FBestScore); }
    static int32_t& LevelOf(TGameEngine& game) { return game.*(&EngineState::FLevel); }
    static int32_t& SolvedInLevelOf(TGameEngine& game) { return game.*(&EngineState::FSolvedInLevel); }
    static int32_t& PendingRemovalsOf(TGameEngine& game) { return game.*(&EngineState::FPendingRemovals); }
    static TGameOptions& OptionsOf(TGameEngine& game) { return game.*(&EngineState::FOptions); }
};
