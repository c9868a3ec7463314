// TGameEnd: keeper, name, end dialog, then play again or finish.
#include "app/game_end.h"

#include "app/endgame_form.h"
#include "app/name_form.h"
#include "app/records_keeper.h"
#include "app/windows.h"
#include "core/clock.h"
#include "core/errors.h"
#include "core/modal.h"

TGameEnd::TGameEnd(TGameEngine& game, TRecordsKeeper& keeper, TWindows& windows, std::function<void()> finish)
    : FGame(game), FKeeper(keeper), FWindows(windows), FFinish(std::move(finish))
{
    FGame.Subscribe(*this, TSubscriberRank::RecordsKeeper);
}

TGameEnd::~TGameEnd() { FGame.Unsubscribe(*this); }

void TGameEnd::GameOver(const TGameSummary& summary)
{
    FRunning = true;
    const int32_t score = summary.Score;
    // The dialogs run as an event of their own, never inside the step that filled the board.
    FRun.Post([this, score] { Guarded([&] { Run(score); }); });
}

void TGameEnd::Run(int32_t score)
{
    FWindows.EndGame().SetScore(score);
    if (!FGame.Options().EntersTable()) {
        AskPlayAgain();
        return;
    }
    // The end dialog follows the table's work whatever became of it, even a fault.
    EnterResult(FKeeper, FWindows.Name(), score, [this](const TResultOutcome&) { AskPlayAgain(); });
}

void TGameEnd::AskPlayAgain()
{
    const bool again = FWindows.EndGame().ShowAndWait() == mrOk;
    FRunning = false;
    if (again)
        FGame.PlayAgain(TheClock().Now());
    else if (FFinish)
        FFinish();
}
