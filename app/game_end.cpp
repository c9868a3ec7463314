// TGameEnd: keeper, name, end dialog, then play again or finish.
#include "app/game_end.h"

#include "app/endgame_form.h"
#include "app/name_form.h"
#include "app/record_form.h"
#include "app/records_keeper.h"
#include "app/windows.h"
#include "core/clock.h"
#include "core/errors.h"
#include "core/modal.h"
#include "view/end_key_guard.h"

TGameEnd::TGameEnd(TGameEngine& game, TRecordsKeeper& keeper, TWindows& windows, TEndKeyGuard& keys,
                   std::function<void()> finish)
    : FGame(game), FKeeper(keeper), FWindows(windows), FKeys(keys), FFinish(std::move(finish))
{
    FGame.Subscribe(*this, TSubscriberRank::RecordsKeeper);
}

TGameEnd::~TGameEnd() { FGame.Unsubscribe(*this); }

void TGameEnd::GameOver(const TGameSummary& summary)
{
    FRunning = true;
    const int32_t score = summary.Score;
    // The dialogs run as an event of their own, never inside the step that filled the board, and once the
    // player's last keys for the board are done: they would cut a screen reader's reading of the first.
    FRun.Post([this, score] { FKeys.AfterLastKey([this, score] { Guarded([&] { Run(score); }); }); });
}

void TGameEnd::Run(int32_t score)
{
    FWindows.EndGame().SetScore(score);
    if (!FGame.Options().EntersTable()) {
        AskPlayAgain();
        return;
    }
    // The end dialog follows the table's work whatever became of it, even a fault.
    EnterResult(FKeeper, FWindows.Name(), score, [this, score](const TResultOutcome& outcome) {
        FWindows.EndGame().SetScore(score, &outcome);
        if (outcome.Place)
            FWindows.Records().StartNextShowingAt(*outcome.Place);
        AskPlayAgain();
    });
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
