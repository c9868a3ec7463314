// Work that may have to wait (for another game's hold on the record table, say) runs on a thread of its own,
// so that the windows go on drawing: meanwhile they are disabled and the pointer shows busy, and the result
// comes back to the window thread as an event of its own, never inside a nested event loop.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <thread>

class QWidget;

class TBusyWork : public QObject {
public:
    TBusyWork() = default;
    // Waits for work still running: it holds nothing of the window, and its wait is bounded.
    ~TBusyWork() override;
    TBusyWork(const TBusyWork&) = delete;
    TBusyWork& operator=(const TBusyWork&) = delete;

    // Runs `work` off the window thread, then `done` on it once the work has returned. One piece at a time:
    // what `work` shares with `done` must be its own, as the window may change meanwhile.
    void Run(std::function<void()> work, std::function<void()> done);
    bool Running() const { return FThread.joinable(); }

private:
    void Finished(const std::function<void()>& done);
    void DisableWindows();
    void EnableWindows();

    std::thread FThread;
    QList<QPointer<QWidget>> FDisabled;
};
