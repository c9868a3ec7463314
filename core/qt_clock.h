// The program's clock: Qt's event loop, with one Qt timer per running countdown.
#pragma once

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QObject>
#include <unordered_map>

#include "core/clock.h"

class QtClock : public QObject, public Clock {
public:
    void Arm(TTimer& timer, int intervalMs) override;
    void Disarm(TTimer& timer) override;
    void ArmAfter(TTimer& timer, int firstMs, int intervalMs) override;
    int TimeLeft(const TTimer& timer) const override;
    void Sleep(int ms) override;
    void ProcessMessages() override;
    void Post(std::function<void()> call) override;
    int64_t Now() const override { return FSince.elapsed(); }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    struct Countdown {
        int Id = 0;
        int Interval = 0;
        // The first tick of a resumed countdown comes early; the Qt timer is then restarted at the interval.
        bool Shortened = false;
        QDeadlineTimer Due;
    };
    std::unordered_map<const TTimer*, Countdown> FCountdowns;
    std::unordered_map<int, TTimer*> FTimerOfId;
    QElapsedTimer FSince = [] {
        QElapsedTimer since;
        since.start();
        return since;
    }();
};
