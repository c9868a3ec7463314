// The program's clock: Qt's event loop, with one Qt timer per running countdown.
#pragma once

#include <QObject>
#include <unordered_map>

#include "ui/clock.h"

class QtClock : public QObject, public Clock {
public:
    void Arm(TTimer& timer, int intervalMs) override;
    void Disarm(TTimer& timer) override;
    void Sleep(int ms) override;
    void ProcessMessages() override;
    void WaitForEvents(int ms) override;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    std::unordered_map<TTimer*, int> FIdOfTimer;
    std::unordered_map<int, TTimer*> FTimerOfId;
};
