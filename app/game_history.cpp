// TGameHistory: the keeper is handed each summary; it returns at once.
#include "app/game_history.h"

#include "app/history_keeper.h"

TGameHistory::TGameHistory(TGameEngine& game, THistoryKeeper& keeper) : FGame(game), FKeeper(keeper)
{
    FGame.Subscribe(*this, TSubscriberRank::History);
}

TGameHistory::~TGameHistory() { FGame.Unsubscribe(*this); }

void TGameHistory::GameOver(const TGameSummary& summary) { FKeeper.Keep(summary); }

void TGameHistory::GameLeft(const TGameSummary& summary) { FKeeper.Keep(summary); }
