// What the engine tells those who show or keep the game. Events come from inside the engine's commands, each
// once the state it tells of is in place; the end of a game comes last in the command that ended it.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/countdown.h"

#include "engine/game_summary.h"

class TGameSubscriber {
public:
    // The board changed: show it now.
    virtual void BoardChanged() {}
    virtual void LevelChanged(int32_t /*level*/) {}
    virtual void ScoreChanged(int32_t /*score*/) {}
    // The game's kind or its pause changed.
    virtual void PlayChanged() {}
    // A row came at that place.
    virtual void RowArrived(int32_t /*row*/) {}
    // A cell of an active row was toggled.
    virtual void CellToggled(int32_t /*row*/, int32_t /*bit*/) {}
    // The toggle set a 1 where the target has a 0, and it cost points; ScoreChanged has told the new score.
    virtual void WrongOneSet(int32_t /*row*/, int32_t /*bit*/, int32_t /*penalty*/) {}
    // A solved row scored its points.
    virtual void RowSolved(int32_t /*row*/, int32_t /*points*/) {}
    // The level went up; LevelChanged has told the new value already.
    virtual void LevelRose(int32_t /*level*/) {}
    // A record game filled the board. It stays over, and its rows stay away, until PlayAgain. Whoever asks
    // the player something answers after the command has returned, never inside it.
    virtual void GameOver(const TGameSummary& /*summary*/) {}
    // The game in play was left unfinished: a new game was chosen, or the window closes.
    virtual void GameLeft(const TGameSummary& /*summary*/) {}
    // When the engine must next be advanced changed; none while nothing is due.
    virtual void NextDueChanged(std::optional<TMs> /*due*/) {}

protected:
    ~TGameSubscriber() = default;
};

// The order subscribers are told in, whatever the order they subscribed in: the board is drawn before it is
// spoken of, and the table and the history hear of a result last.
enum class TSubscriberRank : uint8_t {
    BoardView,
    Announcer,
    Caption,
    RecordsKeeper,
    History,
    Other,
};
