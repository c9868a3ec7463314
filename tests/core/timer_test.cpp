// TTimer on the virtual clock: when countdowns start afresh, pausing, holds, and faults in a tick.
#include <gtest/gtest.h>

#include "tests/support/scripted.h"
#include "core/timer.h"

namespace {

// These tests move a virtual clock by hand and compare each timer's due time, in milliseconds from
// the clock's start, with a figure worked out beforehand; -1 means no countdown is running.
// Counter supplies the handlers: two that count separately, so that a change of handler is a real
// change, and one that throws. Time passes only when a test calls Advance or Sleep, so the due
// times are exact.
class Counter : public TObject {
public:
    void Tick(TObject*) { ++Ticks; }
    void Other(TObject*) { ++OtherTicks; }
    void Throw(TObject*) { throw ERangeError(); }
    int Ticks = 0;
    int OtherTicks = 0;
};

// The world's clock is the one timers use unless a test sets another. A timer is a local of its
// test, so it is gone before the clock and the counter it points to.
class TimerTest : public ::testing::Test {
protected:
    ScriptedWorld world;
    Counter counter;
};

TEST_F(TimerTest, DefaultsAndTicks)
{
    TTimer timer;
    EXPECT_EQ(timer.Interval(), 1000);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(world.Clock.DueTime(timer), -1) << "no countdown without a handler";
    timer.SetOnTimer(TNotifyEvent::Of(&counter, &Counter::Tick));
    // Ticks fall at 1000 and 2000; the third is due at 3000, one millisecond further on.
    world.Clock.Advance(2999);
    EXPECT_EQ(counter.Ticks, 2);
    world.Clock.Advance(1);
    EXPECT_EQ(counter.Ticks, 3);
}

TEST_F(TimerTest, ChangesRestartTheCountdownAndUnchangedValuesDoNot)
{
    TTimer timer;
    timer.SetOnTimer(TNotifyEvent::Of(&counter, &Counter::Tick));
    struct Step {
        const char* what;
        std::function<void()> act;
        int64_t due; // after the step, with the clock at 600
    };
    world.Clock.Advance(600);
    // The steps act on one timer in turn, so their order matters. The countdown began at 0 and is
    // due at 1000; a real change at 600 starts it afresh, so a new handler gives 600 + 1000 = 1600
    // and an interval of 300 gives 900. The 200 set while disabled is kept and counts once the
    // timer is enabled: 600 + 200 = 800.
    const Step steps[] = {
        {"same interval", [&] { timer.SetInterval(1000); }, 1000},
        {"same enabled", [&] { timer.SetEnabled(true); }, 1000},
        {"same handler", [&] { timer.SetOnTimer(TNotifyEvent::Of(&counter, &Counter::Tick)); }, 1000},
        {"new handler", [&] { timer.SetOnTimer(TNotifyEvent::Of(&counter, &Counter::Other)); }, 1600},
        {"new interval", [&] { timer.SetInterval(300); }, 900},
        {"disabled", [&] { timer.SetEnabled(false); }, -1},
        {"interval while disabled", [&] { timer.SetInterval(200); }, -1},
        {"enabled", [&] { timer.SetEnabled(true); }, 800},
        {"no interval", [&] { timer.SetInterval(0); }, -1},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(world.Clock.DueTime(timer), s.due) << s.what;
    }
}

TEST_F(TimerTest, PauseKeepsTheTimeLeftAndResumeGivesItBack)
{
    TTimer timer;
    timer.SetOnTimer(TNotifyEvent::Of(&counter, &Counter::Tick));
    world.Clock.Advance(600);
    timer.Pause();
    timer.Pause(); // a second pause keeps the time of the first
    EXPECT_TRUE(timer.Paused());
    EXPECT_EQ(world.Clock.DueTime(timer), -1);
    // A long wait, many intervals over, shows that paused time neither ticks nor uses up the 400
    // ms left.
    world.Clock.Advance(50000);
    EXPECT_EQ(counter.Ticks, 0) << "no tick while paused";
    timer.Resume();
    EXPECT_FALSE(timer.Paused());
    EXPECT_EQ(world.Clock.DueTime(timer), 50600 + 400) << "the 400 ms it had left";
    world.Clock.Advance(400);
    EXPECT_EQ(counter.Ticks, 1);
    EXPECT_EQ(world.Clock.DueTime(timer), 51000 + 1000) << "then the whole interval again";
    timer.Resume(); // resuming a running timer changes nothing
    EXPECT_EQ(world.Clock.DueTime(timer), 52000);
}

TEST_F(TimerTest, ChangesWhilePausedTakeEffectOnResume)
{
    struct Case {
        const char* what;
        std::function<void(TTimer&)> whilePaused;
        int64_t dueAfterResume; // paused at 600 with 400 ms left, resumed at 10600
    };
    // Resuming at 10600 with the 400 ms kept gives 11000. A new interval discards them: 10600 +
    // 300 = 10900. So does disabling and enabling, which gives a whole interval, 11600. A hold
    // placed during the pause leaves them alone, unless the interval changes under it.
    const Case cases[] = {
        {"nothing", [](TTimer&) {}, 11000},
        {"same interval", [](TTimer& t) { t.SetInterval(1000); }, 11000},
        {"new interval", [](TTimer& t) { t.SetInterval(300); }, 10900},
        {"disabled", [](TTimer& t) { t.SetEnabled(false); }, -1},
        {"disabled and enabled", [](TTimer& t) { t.SetEnabled(false), t.SetEnabled(true); }, 11600},
        {"held", [](TTimer& t) { const TTimerHold hold(t); }, 11000},
        {"held while its interval changes",
         [](TTimer& t) {
             const TTimerHold hold(t);
             t.SetInterval(300);
         },
         10900},
    };
    for (const Case& c : cases) {
        // A clock for each case, starting at 0, keeps the due times comparable.
        VirtualClock clock;
        SetClock(&clock);
        {
            // The inner block destroys the timer while its own clock is still the one set; the
            // world's clock is put back before this one goes out of scope.
            TTimer timer;
            timer.SetOnTimer(TNotifyEvent::Of(&counter, &Counter::Tick));
            clock.Advance(600);
            timer.Pause();
            c.whilePaused(timer);
            clock.Advance(10000);
            EXPECT_EQ(clock.DueTime(timer), -1) << c.what;
            timer.Resume();
            EXPECT_EQ(clock.DueTime(timer), c.dueAfterResume) << c.what;
        }
        SetClock(&world.Clock);
    }
    EXPECT_EQ(counter.Ticks, 0);
}

TEST_F(TimerTest, HoldThatEndsInAPauseStartsAFreshCountdownOnResume)
{
    TTimer timer;
    timer.SetOnTimer(TNotifyEvent::Of(&counter, &Counter::Tick));
    world.Clock.Advance(600);
    {
        // The hold disables the running timer, so when Pause comes at 800 there is no countdown
        // whose remainder could be kept. The 400 ms left at 600 are therefore not given back:
        // resuming at 5800 starts a whole interval, due at 6800.
        const TTimerHold hold(timer); // a spawn, say, that the player pauses in the middle of
        world.Clock.Advance(200);
        timer.Pause();
        world.Clock.Advance(5000);
        EXPECT_FALSE(timer.Enabled());
    }
    // The end of the hold enables the timer again but does not lift the pause; the two are
    // separate states.
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(world.Clock.DueTime(timer), -1) << "still paused";
    timer.Resume();
    EXPECT_EQ(world.Clock.DueTime(timer), 5800 + 1000);
}

TEST_F(TimerTest, PausedInItsOwnTick)
{
    TTimer timer;
    timer.SetInterval(100);
    struct PausesItself : TObject {
        // The cast relies on the timer passing itself as the sender.
        void Tick(TObject* sender) { static_cast<TTimer*>(sender)->Pause(); }
    } pauser;
    timer.SetOnTimer(TNotifyEvent::Of(&pauser, &PausesItself::Tick));
    // The tick at 100 pauses the timer, yet the clock must still run on to 1000 with nothing left
    // to fire.
    world.Clock.Advance(1000);
    EXPECT_TRUE(timer.Paused());
    EXPECT_EQ(world.Clock.Now(), 1000);
    timer.Resume();
    EXPECT_EQ(world.Clock.DueTime(timer), 1000 + 100) << "a whole interval was left at its tick";
}

TEST_F(TimerTest, AFaultInATickIsReportedAndTheTimerRunsOn)
{
    TTimer timer;
    timer.SetInterval(10);
    timer.SetOnTimer(TNotifyEvent::Of(&counter, &Counter::Throw));
    // Ticks fall at 10 and 20. The second report proves that the first throw neither stopped the
    // timer nor escaped from Advance.
    world.Clock.Advance(25);
    EXPECT_EQ(world.Errors, (std::vector<std::string>{"Ошибка проверки диапазона", "Ошибка проверки диапазона"}));
}

TEST_F(TimerTest, VirtualClockFiresInTimeOrderAndProcessMessagesOnceEach)
{
    std::vector<int> order;
    world.Clock.At(30, [&] { order.push_back(30); });
    world.Clock.At(10, [&] { order.push_back(10); });
    // Scheduling from inside a callback, while Advance is under way: the new entry at 25 must
    // still come before the one at 30 that was already waiting.
    world.Clock.At(20, [&] {
        order.push_back(20);
        world.Clock.At(25, [&] { order.push_back(25); });
    });
    world.Clock.Advance(100);
    EXPECT_EQ(order, (std::vector<int>{10, 20, 25, 30}));

    TTimer timer;
    timer.SetInterval(100);
    timer.SetOnTimer(TNotifyEvent::Of(&counter, &Counter::Tick));
    // The clock goes from 100 to 450, past the due times 200, 300 and 400, yet the three missed
    // intervals yield a single tick below.
    world.Clock.Sleep(350); // blocked: nothing fires
    EXPECT_EQ(counter.Ticks, 0);
    world.Clock.ProcessMessages(); // one tick for the overdue timer, as a real queue holds one
    EXPECT_EQ(counter.Ticks, 1);
}

} // namespace
