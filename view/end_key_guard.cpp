// TEndKeyGuard: the keys held and their last press, and the guard from the full board to its first window's second.
#include "view/end_key_guard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

#include "core/clock.h"
#include "core/errors.h"

namespace {

bool IsKey(const QEvent& event)
{
    return event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease ||
           event.type() == QEvent::ShortcutOverride;
}

quint32 KeyId(const QKeyEvent& key)
{
    return key.nativeScanCode() != 0 ? key.nativeScanCode() : static_cast<quint32>(key.key()) | 0x80000000u;
}

} // namespace

TEndKeyGuard::TEndKeyGuard(TGameEngine& game) : FGame(game)
{
    FTimer.SetEnabled(false);
    FTimer.SetOnTimer(TNotifyEvent::Of(this, &TEndKeyGuard::Tick));
    qApp->installEventFilter(this);
    // First of all: the guard is up before anyone else hears of the end.
    FGame.Subscribe(*this, TSubscriberRank::BoardView);
}

TEndKeyGuard::~TEndKeyGuard() { FGame.Unsubscribe(*this); }

bool TEndKeyGuard::Quiet() const
{
    const TMs now = TheClock().Now();
    const bool held = std::any_of(FHeld.begin(), FHeld.end(),
                                  [now](const auto& key) { return now - key.second < HeldWithoutRepeatMs; });
    return !held && (!FLastKeyAt || now - *FLastKeyAt >= QuietMs);
}

void TEndKeyGuard::AfterLastKey(std::function<void()> call)
{
    if (FWaiting.empty() && Quiet()) {
        call();
        return;
    }
    FWaiting.push_back(std::move(call));
    Review();
}

void TEndKeyGuard::GameOver(const TGameSummary& /*summary*/)
{
    FGuarding = true;
    FOpenedAt.reset();
}

bool TEndKeyGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (FGuarding && !FGame.GameOver()) {
        // A new game has begun: its keys are its own.
        FGuarding = false;
        Review();
    }
    if (event->type() == QEvent::ApplicationDeactivate) {
        // Keys let go in another program's window are never seen here.
        FHeld.clear();
        Review();
    } else if (IsKey(*event)) {
        // The second may be over though the timer has not yet looked: a key after it works at once.
        if (event->type() != QEvent::KeyRelease)
            Review();
        const bool guarded = FGuarding;
        Track(*event);
        if (guarded) {
            event->accept();
            return true;
        }
    } else if (FGuarding && !FOpenedAt && event->type() == QEvent::Show && watched->isWidgetType() &&
               static_cast<QWidget*>(watched)->isWindow()) {
        FOpenedAt = TheClock().Now();
        Review();
    }
    return QObject::eventFilter(watched, event);
}

void TEndKeyGuard::Track(const QEvent& event)
{
    if (event.type() == QEvent::ShortcutOverride)
        return;
    const auto& key = static_cast<const QKeyEvent&>(event);
    const TMs now = TheClock().Now();
    if (event.type() == QEvent::KeyPress) {
        FLastKeyAt = now;
        FHeld[KeyId(key)] = now;
    } else if (!key.isAutoRepeat()) {
        FHeld.erase(KeyId(key));
    }
    Review();
}

void TEndKeyGuard::ForgetStaleKeys(TMs now)
{
    std::erase_if(FHeld, [now](const auto& held) { return now - held.second >= HeldWithoutRepeatMs; });
}

void TEndKeyGuard::Review()
{
    const TMs now = TheClock().Now();
    ForgetStaleKeys(now);
    if (FGuarding && FOpenedAt && FHeld.empty() && now - *FOpenedAt >= GuardAfterOpeningMs)
        FGuarding = false;
    // The next moment that something may change without a key: quiet, or the guard's end. What waits for quiet
    // runs on a tick of its own, never inside the handling of a key.
    std::optional<TMs> next;
    if (!FWaiting.empty() && FHeld.empty())
        next = FLastKeyAt ? std::max(*FLastKeyAt + QuietMs, now) : now;
    if (FGuarding && FOpenedAt && FHeld.empty())
        next = std::min(next.value_or(*FOpenedAt + GuardAfterOpeningMs), *FOpenedAt + GuardAfterOpeningMs);
    for (const auto& [key, since] : FHeld)
        next = std::min(next.value_or(since + HeldWithoutRepeatMs), since + HeldWithoutRepeatMs);
    FTimer.SetEnabled(false);
    if (next) {
        FTimer.SetInterval(static_cast<int>(std::max<TMs>(*next - now, 1)));
        FTimer.SetEnabled(true);
    }
}

void TEndKeyGuard::Tick(TObject* /*Sender*/)
{
    FTimer.SetEnabled(false);
    if (Quiet() && !FWaiting.empty()) {
        // A call may wait for a window; whatever it asks for meanwhile waits behind it.
        const std::vector<std::function<void()>> due = std::exchange(FWaiting, {});
        for (const auto& call : due)
            Guarded(call);
    }
    Review();
}
