// The game as a state machine: its board, its generator, its counters and its deadlines. It is told the time
// and keeps no timer; a window owns one, advances it and shows what it tells its subscribers, and a test plays
// a whole game by calling it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <list>
#include <optional>
#include <vector>

#include "engine/board.h"
#include "engine/countdown.h"
#include "engine/game_options.h"
#include "engine/game_subscriber.h"
#include "engine/game_summary.h"
#include "engine/hard_numbers.h"
#include "engine/pause_holder.h"
#include "engine/random.h"

class TGameEngine {
public:
    // What the player holds: the key's pause, and the window minimised.
    static constexpr uint8_t PlayersPause = (1u << static_cast<unsigned>(TPauseHolder::Key)) |
                                            (1u << static_cast<unsigned>(TPauseHolder::Minimised));

    // The first row falls due a second after `now`.
    explicit TGameEngine(const TGameOptions& options = {}, TMs now = 0);
    TGameEngine(const TGameEngine&) = delete;
    TGameEngine& operator=(const TGameEngine&) = delete;

    // Subscribers are told in the order of their rank, those of one rank in the order they subscribed. One may
    // unsubscribe itself, or another, while it is being told; it hears nothing more.
    // Subscribe outside the telling of an event.
    void Subscribe(TGameSubscriber& subscriber, TSubscriberRank rank = TSubscriberRank::Other);
    void Unsubscribe(TGameSubscriber& subscriber);

    // Commands. Each first serves whatever fell due by `now`, so it acts on the game as it stands then.
    // Clears the board and the counters and tells every subscriber; the pace of rows goes on as it was.
    void NewGame(TMs now);
    // Serves every deadline up to `now` in time order, those that fall due as a result included.
    void Advance(TMs now);
    // When the engine must next be advanced, or none while nothing is due.
    std::optional<TMs> NextDue() const;
    // A click or a key on a cell: toggles it and judges the row; nothing while paused, after the game's end,
    // or on a row that is not active. A toggle that spells the target scores 1 ms later and leaves 1000 ms after.
    void ToggleCell(int32_t row, int32_t bit, TMs now);
    // While any holder holds the game, the pace of rows and every removal keep the time they had left. An
    // ended game has nothing to hold.
    void HoldPause(TPauseHolder holder, TMs now);
    void ReleasePause(TPauseHolder holder, TMs now);
    // Lets go of the holds the player made (P, minimising), as a click on the cover or a new game does.
    void ReleasePlayersPause(TMs now);
    // After GameOver: clears the board and starts the next game with its first row at once.
    void PlayAgain(TMs now);
    // Leaves the game in play unfinished, its removals and waiting row cancelled, and starts the chosen one
    // with its first row at once.
    void StartGame(const TGameOptions& options, TMs now);
    // The window closes: a game in play is told as left, once.
    void LeaveGame(TMs now);

    // The position builder, for tests and benchmarks to start from a position of their choosing; play never
    // calls it. A row straight onto the board, the rows below it taken as they are:
    void SetUpRow(int32_t row, uint8_t kind, int32_t target, int32_t value = 0);
    // The counters, told as a change of level and score, and whether rows stand still: then none comes
    // unasked until the next game.
    struct TCounters {
        int32_t Level = 0;
        int32_t Score = 0;
        int32_t SolvedInLevel = 0;
        bool RowsStill = false;
    };
    void SetUpCounters(const TCounters& counters);
    // The generator the rows are drawn from; the record table's scrambling moves it on too.
    TRandom& Random() { return FRandom; }
    // How often each number comes in practice of the hard numbers, as the player's history weighs it; until
    // given, every number alike. No other kind of game reads them.
    void SetHardWeights(const THardWeights& weights) { FHardWeights = weights; }

    // The state, read-only.
    const TBoard& Board() const { return FBoard; }
    bool GameOver() const { return FBoard.GameOver; }
    const TGameOptions& Options() const { return FOptions; }
    int32_t Score() const { return FScore; }
    // The best score of a record game in this run.
    int32_t BestScore() const { return FBestScore; }
    int32_t Level() const { return FLevel; }
    int32_t RowCount() const { return FRowCount; }
    // Rows solved since the level last rose.
    int32_t SolvedInLevel() const { return FSolvedInLevel; }
    bool Paused() const { return FPaused; }
    bool HoldsPause(TPauseHolder holder) const;
    // Whether the player's own pause (the key, or the window minimised) holds the game.
    bool HoldsPlayersPause() const;
    // When the next row falls due at the present pace, while the pace runs.
    std::optional<TMs> NextRowDue() const { return AddTimer.Due(); }
    // The pace's interval now, in milliseconds.
    int32_t Pace() const { return AddTimer.Interval(); }
    // Whether a row waits for the solved rows to leave.
    bool SpawnDue() const { return FSpawnWait.Enabled(); }
    // Solved rows that have scored and not yet left.
    int32_t RowsLeaving() const { return FPendingRemovals; }

    // A solved row on its way off the board, as a test or a screen reads it.
    struct TLeaving {
        int32_t Target;
        // 1: waiting to score; 2: scored, waiting to leave.
        int Stage;
        // When it moves on, while the game is not paused.
        std::optional<TMs> Due;
    };
    std::vector<TLeaving> Leaving() const;
    // What the game in play has come to so far.
    TGameSummary Summary(TMs now) const;

private:
    struct TRemoval {
        int32_t Target;
        int Stage;
        int64_t SolveMs;
        uint8_t WrongBits;
        TCountdown Timer;
    };
    enum class TDeadline { None, AddTimer, SpawnWait, Removal };

    // Serving deadlines.
    void Serve(TMs now);
    TDeadline NextDeadline(TMs upTo, std::list<TRemoval>::iterator& removal);
    void AddTimerTimer(TMs now);
    void SpawnWaitTimer(TMs now);
    void RemoveTimerTimer(std::list<TRemoval>::iterator removal, TMs now);
    void RemoveTimer2Timer(std::list<TRemoval>::iterator removal, TMs now);

    // The rules' steps.
    void ResetGame(TMs now);
    void TellLeft(TMs now);
    void ReleaseHolds(uint8_t holders, TMs now);
    void SpawnRow(TMs now);
    void PlaceRow(TMs now);
    void DrawTarget(int32_t row);
    void DrawHardTarget(int32_t row);
    bool TargetAcceptable(int32_t target) const;
    void RebuildUsedNumbers(int32_t newRow);
    void CheckRow(int32_t row, int32_t cell, TMs now);
    void StartRemoval(int32_t row, TMs now);
    void RemoveRow(int32_t row, TMs now);
    void NextLevel();
    void AddScore(int32_t delta);
    void EndGame(TMs now);
    void CancelRemovals();
    void ReleaseAddTimer(TMs now);
    void ApplyPause(TMs now);
    void ReleaseEveryPause(TMs now);
    int64_t PlayedMs(TMs now) const;

    // Telling subscribers.
    template <class Event>
    void Tell(Event event);
    // At the end of a command: the end of a game, then a change of when the engine must next be told.
    void EndStep(TMs now);
    // The end of a game, once, if a step has ended one since it was last told.
    void TellEnd(TMs now);

    TBoard FBoard;
    TRandom FRandom;
    THardWeights FHardWeights{};
    int32_t FRowCount = 0;
    int32_t FLevel = 0;
    int32_t FSolvedInLevel = 0;
    int32_t FScore = 0;
    int32_t FBestScore = 0;
    // Solved rows that have scored but not yet gone: a row that falls due waits for them.
    int32_t FPendingRemovals = 0;
    // The game that NewGame starts: its kind and its start level.
    TGameOptions FOptions;
    uint64_t FStarts = 0;
    // The pace of rows: 1000 ms from the start, then the level's.
    TCountdown AddTimer{FStarts};
    // While a row is due and removals are pending, it looks every 100 ms, the add timer held meanwhile.
    TCountdown FSpawnWait{FStarts, 100, false};
    // The add timer held from a due row or the end of a game until the row comes or the next game starts.
    std::optional<TCountdown::THeld> FAddTimerHold;
    std::list<TRemoval> FRemovals;
    bool FPaused = false;
    uint8_t FPauseHolders = 0;
    TMs FNow = 0;

    // What the history is told: the play time so far and since when it runs, and each row's arrival and
    // wrong ones, which move down with their rows.
    int64_t FPlayedMs = 0;
    std::optional<TMs> FPlayingSince;
    TCheckedArray<int64_t, BoardRows> FRowArrival{};
    TCheckedArray<uint8_t, BoardRows> FRowWrongBits{};
    int32_t FWrongBits = 0;
    std::vector<TSolvedRow> FSolvedRows;
    bool FLeftTold = false;

    struct TSubscription {
        TGameSubscriber* Subscriber;
        TSubscriberRank Rank;
    };
    std::vector<TSubscription> FSubscribers;
    int FTelling = 0;
    bool FEndDue = false;
    std::optional<TMs> FToldDue;
};

template <class Event>
void TGameEngine::Tell(Event event)
{
    ++FTelling;
    try {
        // By index: a subscriber that unsubscribes leaves its place empty until nobody is being told.
        for (std::size_t i = 0; i < FSubscribers.size(); ++i)
            if (TGameSubscriber* subscriber = FSubscribers[i].Subscriber)
                event(*subscriber);
    } catch (...) {
        --FTelling;
        throw;
    }
    if (--FTelling == 0)
        std::erase_if(FSubscribers, [](const TSubscription& s) { return s.Subscriber == nullptr; });
}
