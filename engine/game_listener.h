// What the engine tells the window that shows it. The engine calls these from inside its own steps, except
// GameOver, which comes as an event of its own once the step that filled the board has returned.
#pragma once

#include <cstdint>

class TGameListener {
public:
    // The board changed: show it now.
    virtual void DrawBoard() = 0;
    virtual void LevelChanged(int32_t level) = 0;
    virtual void ScoreChanged(int32_t score) = 0;
    // The game's kind or its pause changed.
    virtual void PlayChanged() = 0;
    // A record game filled the board. It stays over, and its rows stay away, until the window answers with
    // PlayAgain; the window may ask for a name and show its end dialog from here.
    virtual void GameOver(int32_t score) = 0;

    // What happened on the board, for those who hear the game rather than see it; nothing unless overridden.
    // A row came at that place.
    virtual void RowArrived(int32_t /*row*/) {}
    // A cell of an active row was toggled.
    virtual void CellToggled(int32_t /*row*/, int32_t /*bit*/) {}
    // A solved row scored its points.
    virtual void RowSolved(int32_t /*row*/, int32_t /*points*/) {}
    // The level went up; LevelChanged has told the new value already.
    virtual void LevelRose(int32_t /*level*/) {}

protected:
    ~TGameListener() = default;
};
