// The clock the program really runs on: countdowns, the time they have left, a pause through TTimer, and the
// waits, in real time with bounds that hold on a loaded machine.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <vector>

#include "core/qt_clock.h"
#include "core/timer.h"

namespace {

// Far beyond what a loaded machine needs; a wait that reaches it has failed.
constexpr int WaitLimitMs = 60000;

class TickLog : public TObject {
public:
    explicit TickLog(const QtClock& clock) : FClock(clock) { FSince.start(); }
    void Tick(TObject* sender)
    {
        At.push_back(FSince.elapsed());
        LeftAtTick.push_back(FClock.TimeLeft(*static_cast<TTimer*>(sender)));
    }
    void Restart() { FSince.restart(); }
    std::vector<qint64> At;
    std::vector<int> LeftAtTick;

private:
    const QtClock& FClock;
    QElapsedTimer FSince;
};

class RealClock : public ::testing::Test {
protected:
    void SetUp() override { SetClock(&clock); }
    void TearDown() override { SetClock(nullptr); }

    // Lets events run until at least this much real time has passed since the timer started.
    static void LetPass(const QElapsedTimer& since, qint64 ms)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return since.elapsed() >= ms; }, WaitLimitMs));
    }

    QtClock clock;
    TickLog log{clock};
};

TEST_F(RealClock, TimeLeftCountsDownFromTheInterval)
{
    TTimer timer;
    timer.SetInterval(5000);
    EXPECT_EQ(clock.TimeLeft(timer), -1) << "no countdown without a handler";
    QElapsedTimer since;
    since.start();
    timer.SetOnTimer(TNotifyEvent::Of(&log, &TickLog::Tick));
    LetPass(since, 200);
    const int left = clock.TimeLeft(timer);
    const qint64 passed = since.elapsed();
    if (log.At.empty()) { // else the machine stalled for the whole 5 s, and the countdown started over
        EXPECT_LE(left, 4800) << "at least 200 ms of the 5 s are gone";
        EXPECT_GT(left, 0);
        EXPECT_GE(left, 5000 - passed - 1) << "and no more than really passed";
    }
    timer.SetEnabled(false);
    EXPECT_EQ(clock.TimeLeft(timer), -1);
}

// A pause in the real program gives back what was left, not the whole interval.
TEST_F(RealClock, APausedTimerResumesWithTheTimeItHadLeft)
{
    TTimer timer;
    timer.SetInterval(20000);
    QElapsedTimer since;
    since.start();
    timer.SetOnTimer(TNotifyEvent::Of(&log, &TickLog::Tick));
    LetPass(since, 300);
    timer.Pause();
    const qint64 pausedAt = since.elapsed();
    EXPECT_EQ(clock.TimeLeft(timer), -1) << "no countdown while paused";
    LetPass(since, pausedAt + 300);
    timer.Resume();
    const int left = clock.TimeLeft(timer);
    EXPECT_LE(left, 20000 - 300);
    EXPECT_GE(left, 20000 - pausedAt - 1) << "the time spent paused is not counted";
    EXPECT_TRUE(log.At.empty());
}

// After the early first tick of a resumed countdown the ticks come at the whole interval again.
TEST_F(RealClock, AShortenedFirstTickIsFollowedByWholeIntervals)
{
    TTimer timer;
    timer.SetInterval(600);
    timer.SetOnTimer(TNotifyEvent::Of(&log, &TickLog::Tick));
    log.Restart();
    clock.ArmAfter(timer, 50, 600);
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.At.size() >= 3; }, WaitLimitMs));
    timer.SetEnabled(false);
    EXPECT_GE(log.At[0], 49);
    EXPECT_GE(log.At[1] - log.At[0], 580) << "the second tick a whole interval after the first";
    EXPECT_GE(log.At[2] - log.At[1], 580);
    for (const int left : log.LeftAtTick) {
        EXPECT_GT(left, 400) << "at each tick the next is a whole interval away";
        EXPECT_LE(left, 600);
    }
}

TEST_F(RealClock, SleepingHandlesNoEventAndProcessingHandlesThoseWaiting)
{
    bool handled = false;
    QTimer::singleShot(0, [&] { handled = true; });
    QElapsedTimer since;
    since.start();
    clock.Sleep(50);
    EXPECT_GE(since.elapsed(), 50);
    EXPECT_FALSE(handled) << "a blocking sleep handles no event";
    clock.ProcessMessages();
    EXPECT_TRUE(handled);
}

} // namespace
