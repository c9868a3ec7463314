// TGameTicker: a fresh countdown to each moment the engine names.
#include "view/game_ticker.h"

#include <algorithm>

#include "core/clock.h"

TGameTicker::TGameTicker(TGameEngine& game) : FGame(game)
{
    FTimer.SetEnabled(false);
    FTimer.SetOnTimer(TNotifyEvent::Of(this, &TGameTicker::Tick));
    FGame.Subscribe(*this, TSubscriberRank::Other);
    Arm(FGame.NextDue());
}

TGameTicker::~TGameTicker() { FGame.Unsubscribe(*this); }

void TGameTicker::Arm(std::optional<TMs> due)
{
    FTimer.SetEnabled(false);
    if (!due)
        return;
    // A moment already past is served at the next tick of the event loop.
    FTimer.SetInterval(static_cast<int>(std::max<TMs>(*due - TheClock().Now(), 1)));
    FTimer.SetEnabled(true);
}

void TGameTicker::Tick(TObject* /*Sender*/)
{
    FTimer.SetEnabled(false);
    FGame.Advance(TheClock().Now());
    // Told again even when the moment did not move: a tick a little early serves nothing.
    Arm(FGame.NextDue());
}
