// The game's rules and counters; the main window derives from it and supplies the few hooks it calls.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/game_options.h"
#include "engine/pause_holder.h"
#include "core/timer.h"
#include "core/tobject.h"

class TGameEngine : public TObject {
public:
    TGameEngine();
    ~TGameEngine() override;

    // Game cycle.
    void NewGame();
    void AddTimerTimer(TObject* Sender);
    // Row spawning; ends the game when the board is full.
    void SpawnRow();
    // Solving and scoring.
    void CheckRow(int32_t row, int32_t cell);
    void StartRemoval(int32_t target);
    void RemoveTimerTimer(TObject* Sender);
    void RemoveTimer2Timer(TObject* Sender);
    void RemoveRow(int32_t row);
    void NextLevel();
    void AddScore(int32_t delta);
    // Abandons the game in play, its result unentered and its removals and waiting spawn cancelled, and
    // starts the chosen one with its first row at once.
    void StartGame(const TGameOptions& options);

    // While any holder holds the game, the add timer and every removal keep the time they had left.
    // An ended game has nothing to hold.
    void HoldPause(TPauseHolder holder);
    void ReleasePause(TPauseHolder holder);
    // Lets go of the holds the player made (P, minimising), as a click on the cover or a new game does.
    void ReleasePlayersPause();
    // Lets go of every hold at once, as closing the window must.
    void ReleaseEveryPause();
    bool HoldsPause(TPauseHolder holder) const;
    bool Paused() const { return FPaused; }
    // What the caption adds for this game: its kind or start level, and the pause.
    std::string CaptionSuffix() const;

    // Redraws the whole board at once; the window's renderer.
    virtual void DrawBoard() {}

    // The removal timers still running, for the window's clean-up and for tests.
    const std::vector<TTimer*>& RemovalTimers() const { return FRemovalTimers; }

    int32_t FRowCount = 0;
    int32_t FLevel = 0;
    int32_t FSolvedInLevel = 0;
    int32_t FScore = 0;
    int32_t FBestScore = 0;
    int32_t FPendingRemovals = 0;

    // The game that NewGame starts: its kind and its start level.
    TGameOptions FOptions;

    // Paces the arrival of rows: enabled, 1000 ms, AddTimerTimer from the start.
    TTimer AddTimer;

protected:
    // The window behind the engine: captions, the game-over dialogs and closing.
    virtual void SetLevelCaption(const std::string& /*text*/) {}
    virtual void SetScoreCaption(const std::string& /*text*/) {}
    // The game's kind and the pause, as CaptionSuffix() tells them, after either changed.
    virtual void ShowCaptionSuffix(const std::string& /*suffix*/) {}
    // The final score in the end dialog.
    virtual void SetResultScore(int32_t /*score*/) {}
    virtual void AddResult(int32_t /*score*/) {}
    // Shows the end dialog modally; 1 plays again, anything else finishes.
    virtual int ShowEndGameDialog() { return 2; }
    virtual void CloseMainWindow() {}

private:
    void WaitForRemovals();
    void CancelRemovals();
    void ApplyPause();
    void EndGame();
    void DrawTarget(int32_t row);
    bool TargetAcceptable(int32_t target) const;
    void RebuildUsedNumbers(int32_t newRow);
    void FreeRemovalTimer(TTimer& timer);
    TTimer& RemovalTimerOf(TObject* sender) const;

    std::vector<TTimer*> FRemovalTimers;
    bool FPaused = false;
    uint8_t FPauseHolders = 0;
    // Counts the games begun, so that a spawn that waited through the start of another adds nothing to it.
    uint32_t FGameNumber = 0;
};
