// Keys the player was still typing for the board when it filled: none reaches a window of the game's end, and what
// is said and shown at the end waits until the keys are quiet, as a screen reader stops speaking at every key.
#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "core/timer.h"
#include "engine/game_engine.h"

// TObject first: the timer calls back through it.
class TEndKeyGuard : public TObject, public QObject, private TGameSubscriber {
public:
    // Quiet: no key down and none pressed for this long.
    static constexpr int QuietMs = 1000;
    // How long after the end's first window has opened its keys are still taken from it.
    static constexpr int GuardAfterOpeningMs = 1000;
    // A key held down repeats; one that has neither repeated nor been let go for this long was let go where the
    // program did not see it (a window closed under it, another program took the keyboard).
    static constexpr int HeldWithoutRepeatMs = 1000;

    // Watches every key of the application for as long as it lives.
    explicit TEndKeyGuard(TGameEngine& game);
    ~TEndKeyGuard() override;
    TEndKeyGuard(const TEndKeyGuard&) = delete;
    TEndKeyGuard& operator=(const TEndKeyGuard&) = delete;

    // From the full board until a second after the end's first window opened and every key is up.
    bool Guarding() const { return FGuarding; }
    bool Quiet() const;
    // Runs the call once the keys are quiet, at once when they are; calls run in the order they were given.
    void AfterLastKey(std::function<void()> call);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void GameOver(const TGameSummary& summary) override;
    // Notes a key going down or up.
    void Track(const QEvent& event);
    // Forgets the keys that were let go unseen.
    void ForgetStaleKeys(TMs now);
    // Ends the guard, runs what waited for quiet, and arms the timer for whichever comes next.
    void Review();
    void Tick(TObject* Sender);

    TGameEngine& FGame;
    // The keys down now, by their scan code (or key code where the platform gives none), and when each last
    // went down or repeated.
    std::map<quint32, TMs> FHeld;
    std::optional<TMs> FLastKeyAt;
    bool FGuarding = false;
    std::optional<TMs> FOpenedAt;
    std::vector<std::function<void()>> FWaiting;
    TTimer FTimer;
};
