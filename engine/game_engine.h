// The game as an object: its board, its generator, its counters and its timers. A window owns one and
// listens to it; the whole game also runs with no window at all.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <optional>

#include "core/posted_call.h"
#include "core/timer.h"
#include "core/tobject.h"
#include "engine/board.h"
#include "engine/game_listener.h"
#include "engine/game_options.h"
#include "engine/pause_holder.h"
#include "engine/random.h"

class TGameEngine : public TObject {
public:
    TGameEngine(TGameListener& listener, const TGameOptions& options = {});
    ~TGameEngine() override;
    TGameEngine(const TGameEngine&) = delete;
    TGameEngine& operator=(const TGameEngine&) = delete;

    // Game cycle.
    void NewGame();
    void AddTimerTimer(TObject* Sender);
    // Adds a row at the lowest free place, or ends a record game on a full board. While a solved row waits
    // to leave, the row is due instead: it comes at the first tick of the wait once every removal is done.
    void SpawnRow();
    // The answer to GameOver: clears the board and starts the next game with its first row at once.
    void PlayAgain();
    // Abandons the game in play, its result unentered and its removals and waiting spawn cancelled, and
    // starts the chosen one with its first row at once.
    void StartGame(const TGameOptions& options);

    // Puts a row straight onto the board, the rows below it taken as they are: a position set up by a test or
    // a benchmark. Play never calls it.
    void SetUpRow(int32_t row, uint8_t kind, int32_t target, int32_t value = 0);

    // A click or a key on a cell: toggles it, redraws, and judges the row; nothing while paused, after the
    // game's end, or on a row that is not active.
    void ToggleCell(int32_t row, int32_t bit);
    // Solving and scoring.
    void CheckRow(int32_t row, int32_t cell);
    void StartRemoval(int32_t target);
    void RemoveRow(int32_t row);
    void NextLevel();
    void AddScore(int32_t delta);

    // While any holder holds the game, the add timer and every removal keep the time they had left.
    // An ended game has nothing to hold.
    void HoldPause(TPauseHolder holder);
    void ReleasePause(TPauseHolder holder);
    // Lets go of the holds the player made (P, minimising), as a click on the cover or a new game does.
    void ReleasePlayersPause();
    // Lets go of every hold at once.
    void ReleaseEveryPause();
    bool HoldsPause(TPauseHolder holder) const;
    // Whether the player's own pause (the key, or the window minimised) holds the game.
    bool HoldsPlayersPause() const;
    bool Paused() const { return FPaused; }

    const TBoard& Board() const { return FBoard; }
    bool GameOver() const { return FBoard.GameOver; }
    const TGameOptions& Options() const { return FOptions; }
    int32_t Score() const { return FScore; }
    int32_t BestScore() const { return FBestScore; }
    int32_t Level() const { return FLevel; }
    int32_t RowCount() const { return FRowCount; }
    // The generator the rows are drawn from; the record table's scrambling moves it on too.
    TRandom& Random() { return FRandom; }
    // Paces the arrival of rows.
    const TTimer& PaceTimer() const { return AddTimer; }
    // Whether a row waits for the solved rows to leave.
    bool SpawnDue() const { return FSpawnWait.Enabled(); }

protected:
    TBoard FBoard;
    TRandom FRandom;
    int32_t FRowCount = 0;
    int32_t FLevel = 0;
    int32_t FSolvedInLevel = 0;
    int32_t FScore = 0;
    int32_t FBestScore = 0;
    // Solved rows counted but not yet gone: a spawn waits for them.
    int32_t FPendingRemovals = 0;
    // The game that NewGame starts: its kind and its start level.
    TGameOptions FOptions;
    // Enabled, 1000 ms, AddTimerTimer from the start.
    TTimer AddTimer;

    // A solved row on its way off the board: scored after 1 ms, gone 1000 ms later.
    struct TRemoval {
        int32_t Target = 0;
        TTimer Timer;
        bool Done = false;
    };
    std::list<TRemoval> FRemovals;

private:
    void RemoveTimerTimer(TObject* Sender);
    void RemoveTimer2Timer(TObject* Sender);
    void SpawnWaitTimer(TObject* Sender);
    // The spawn itself, once no removal is pending.
    void PlaceRow();
    void EndGame();
    void CancelRemovals();
    void CancelDueSpawn();
    void ApplyPause();
    void DrawBoard() { FListener.DrawBoard(); }
    void DrawTarget(int32_t row);
    bool TargetAcceptable(int32_t target) const;
    void RebuildUsedNumbers(int32_t newRow);
    TRemoval& RemovalOf(TObject* sender);
    void SweepRemovals();

    TGameListener& FListener;
    bool FPaused = false;
    uint8_t FPauseHolders = 0;
    // Enabled while a row is due and removals are pending: it looks every 100 ms, the add timer held meanwhile.
    TTimer FSpawnWait;
    // The add timer held from a due spawn or the end of a game until the row comes or the next game starts.
    std::optional<TTimerHold> FAddTimerHold;
    TPostedCall FGameOverCall;
};
