// Starting and leaving games, the pace of rows, serving deadlines in time order, and the end of a game.
#include <algorithm>
#include <utility>

#include "engine/game_engine.h"
#include "engine/level_table.h"

TGameEngine::TGameEngine(const TGameOptions& options, TMs now) : FOptions(options), FNow(now)
{
    AddTimer.Restart(now);
}

void TGameEngine::NewGame(TMs now)
{
    Serve(now);
    ResetGame(now);
    EndStep(now);
}

void TGameEngine::ResetGame(TMs now)
{
    if (FOptions.StartLevel < 0 || FOptions.StartLevel > MaxLevel)
        throw ERangeError();
    for (int32_t row = 0; row < BoardRows; ++row) {
        FBoard.RowKind[row] = RowEmpty;
        FBoard.RowBits[row] = {};
    }
    FBoard.UsedNumbers.Clear();
    FLevel = FOptions.StartLevel;
    FSolvedInLevel = 0;
    FScore = 0;
    FRowCount = 0;
    FPlayedMs = 0;
    FPlayingSince = FPaused ? std::nullopt : std::optional<TMs>(now);
    FWrongBits = 0;
    FSolvedRows.clear();
    FLeftTold = false;
    Tell([&](TGameSubscriber& s) { s.LevelChanged(FLevel); });
    Tell([&](TGameSubscriber& s) { s.ScoreChanged(FScore); });
    FBoard.GameOver = false;
    Tell([](TGameSubscriber& s) { s.PlayChanged(); });
    Tell([](TGameSubscriber& s) { s.BoardChanged(); });
}

void TGameEngine::SetUpRow(int32_t row, uint8_t kind, int32_t target, int32_t value)
{
    FBoard.RowKind[row] = kind;
    FBoard.RowTarget[row] = target;
    NumberToBits(value, FBoard.RowBits[row]);
    if (kind != RowEmpty)
        FBoard.UsedNumbers.Include(target);
    FRowArrival[row] = PlayedMs(FNow);
    FRowWrongBits[row] = 0;
    FRowCount = std::max(FRowCount, row + 1);
}

void TGameEngine::SetUpCounters(const TCounters& counters)
{
    if (counters.Level < 0 || counters.Level > MaxLevel || counters.SolvedInLevel < 0)
        throw ERangeError();
    FLevel = counters.Level;
    FScore = counters.Score;
    FBestScore = std::max(FBestScore, FOptions.Kind == TGameKind::Record ? FScore : 0);
    FSolvedInLevel = counters.SolvedInLevel;
    if (counters.RowsStill)
        AddTimer.SetEnabled(false, FNow);
    Tell([&](TGameSubscriber& s) { s.LevelChanged(FLevel); });
    Tell([&](TGameSubscriber& s) { s.ScoreChanged(FScore); });
}

void TGameEngine::StartGame(const TGameOptions& options, TMs now)
{
    Serve(now);
    // A game that filled its board by now has ended, not been left: it is told so before the next one starts.
    TellEnd(now);
    TellLeft(now);
    CancelRemovals();
    FSpawnWait.SetEnabled(false, now);
    // The player chose to play: what held the game for them ends; an open window keeps its own hold.
    ReleaseHolds(PlayersPause, now);
    FOptions = options;
    ResetGame(now);
    AddTimerTimer(now);
    ReleaseAddTimer(now);
    EndStep(now);
}

void TGameEngine::PlayAgain(TMs now)
{
    Serve(now);
    if (!FBoard.GameOver)
        return;
    FEndDue = false;
    // A first stage that fell due after the end belongs to the game that ended.
    CancelRemovals();
    ResetGame(now);
    AddTimerTimer(now);
    // The add timer was held from the full board until now: the next row comes one interval from here.
    ReleaseAddTimer(now);
    EndStep(now);
}

void TGameEngine::LeaveGame(TMs now)
{
    Serve(now);
    TellLeft(now);
    EndStep(now);
}

void TGameEngine::TellLeft(TMs now)
{
    if (FBoard.GameOver || FLeftTold)
        return;
    FLeftTold = true;
    const TGameSummary summary = Summary(now);
    Tell([&](TGameSubscriber& s) { s.GameLeft(summary); });
}

void TGameEngine::CancelRemovals()
{
    // A removal of the old game must not take a row of the new one.
    FRemovals.clear();
    FPendingRemovals = 0;
}

void TGameEngine::ReleaseAddTimer(TMs now)
{
    if (FAddTimerHold)
        AddTimer.Release(*std::exchange(FAddTimerHold, std::nullopt), now);
}

void TGameEngine::AddTimerTimer(TMs now)
{
    if (FBoard.GameOver)
        return;
    SpawnRow(now);
    if (!SpawnDue())
        AddTimer.SetInterval(PaceForLevel(FLevel), now);
}

void TGameEngine::EndGame(TMs now)
{
    ReleaseEveryPause(now);
    FPlayedMs = PlayedMs(now);
    FPlayingSince.reset();
    FBoard.GameOver = true;
    // No row may come while the window asks for a name and shows the end.
    if (!FAddTimerHold)
        FAddTimerHold = AddTimer.Hold(now);
    // Told once the step that filled the board is over.
    FEndDue = true;
}

TGameSummary TGameEngine::Summary(TMs now) const
{
    TGameSummary summary;
    summary.Options = FOptions;
    summary.LevelReached = FLevel;
    summary.Score = FScore;
    summary.WrongBits = FWrongBits;
    summary.PlayedMs = PlayedMs(now);
    summary.Finished = FBoard.GameOver;
    summary.Rows = FSolvedRows;
    return summary;
}

int64_t TGameEngine::PlayedMs(TMs now) const
{
    return FPlayedMs + (FPlayingSince ? std::max<int64_t>(now - *FPlayingSince, 0) : 0);
}

void TGameEngine::Advance(TMs now)
{
    Serve(now);
    EndStep(now);
}

void TGameEngine::Serve(TMs now)
{
    for (;;) {
        std::list<TRemoval>::iterator removal;
        const TDeadline next = NextDeadline(now, removal);
        if (next == TDeadline::None)
            break;
        switch (next) {
        case TDeadline::AddTimer: {
            const TMs at = *AddTimer.Due();
            FNow = std::max(FNow, at);
            AddTimer.Served(at);
            AddTimerTimer(at);
            break;
        }
        case TDeadline::SpawnWait: {
            const TMs at = *FSpawnWait.Due();
            FNow = std::max(FNow, at);
            FSpawnWait.Served(at);
            SpawnWaitTimer(at);
            break;
        }
        default: {
            const TMs at = *removal->Timer.Due();
            FNow = std::max(FNow, at);
            if (removal->Stage == 1)
                RemoveTimerTimer(removal, at);
            else
                RemoveTimer2Timer(removal, at);
        }
        }
    }
    FNow = std::max(FNow, now);
}

TGameEngine::TDeadline TGameEngine::NextDeadline(TMs upTo, std::list<TRemoval>::iterator& removal)
{
    TDeadline next = TDeadline::None;
    TMs due = upTo;
    uint64_t start = 0;
    // Earliest first; of those due together, the one started first, as timers of one event loop fire.
    const auto consider = [&](const TCountdown& countdown, TDeadline kind) {
        const std::optional<TMs> at = countdown.Due();
        if (!at || *at > upTo)
            return false;
        if (next != TDeadline::None && (*at > due || (*at == due && countdown.Start() > start)))
            return false;
        next = kind;
        due = *at;
        start = countdown.Start();
        return true;
    };
    consider(AddTimer, TDeadline::AddTimer);
    consider(FSpawnWait, TDeadline::SpawnWait);
    for (auto it = FRemovals.begin(); it != FRemovals.end(); ++it)
        if (consider(it->Timer, TDeadline::Removal))
            removal = it;
    return next;
}

std::optional<TMs> TGameEngine::NextDue() const
{
    std::optional<TMs> next;
    const auto consider = [&](const TCountdown& countdown) {
        if (countdown.Due() && (!next || *countdown.Due() < *next))
            next = countdown.Due();
    };
    consider(AddTimer);
    consider(FSpawnWait);
    for (const TRemoval& removal : FRemovals)
        consider(removal.Timer);
    return next;
}

void TGameEngine::TellEnd(TMs now)
{
    if (std::exchange(FEndDue, false)) {
        const TGameSummary summary = Summary(now);
        Tell([&](TGameSubscriber& s) { s.GameOver(summary); });
    }
}

void TGameEngine::EndStep(TMs now)
{
    TellEnd(now);
    const std::optional<TMs> due = NextDue();
    if (due != FToldDue) {
        FToldDue = due;
        Tell([&](TGameSubscriber& s) { s.NextDueChanged(due); });
    }
}
