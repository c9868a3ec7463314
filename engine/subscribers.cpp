// The engine's subscribers: told in rank order; one that goes while others are told is skipped from then on.
#include <algorithm>

#include "engine/game_engine.h"

void TGameEngine::Subscribe(TGameSubscriber& subscriber, TSubscriberRank rank)
{
    // After the last of its rank, so that those of one rank hear in the order they came.
    const auto place = std::upper_bound(FSubscribers.begin(), FSubscribers.end(), rank,
                                        [](TSubscriberRank r, const TSubscription& s) { return r < s.Rank; });
    FSubscribers.insert(place, TSubscription{&subscriber, rank});
}

void TGameEngine::Unsubscribe(TGameSubscriber& subscriber)
{
    for (TSubscription& s : FSubscribers)
        if (s.Subscriber == &subscriber)
            s.Subscriber = nullptr;
    if (FTelling == 0)
        std::erase_if(FSubscribers, [](const TSubscription& s) { return s.Subscriber == nullptr; });
}
