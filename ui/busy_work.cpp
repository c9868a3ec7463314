// TBusyWork: one worker thread at a time, and the windows it keeps from input while it runs.
#include "ui/busy_work.h"

#include <QApplication>
#include <QCursor>
#include <QMetaObject>
#include <QWidget>

#include "core/errors.h"

TBusyWork::~TBusyWork()
{
    if (FThread.joinable()) {
        FThread.join();
        QApplication::restoreOverrideCursor();
    }
    EnableWindows();
}

void TBusyWork::Run(std::function<void()> work, std::function<void()> done)
{
    if (Running())
        throw EZelmarError(TFaultCode::Busy);
    DisableWindows();
    QApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    FThread = std::thread([this, work = std::move(work), done = std::move(done)] {
        try {
            work();
        } catch (...) {
            // The work reports its own failures in what it leaves for `done`.
        }
        QMetaObject::invokeMethod(this, [this, done] { Finished(done); }, Qt::QueuedConnection);
    });
}

void TBusyWork::Finished(const std::function<void()>& done)
{
    FThread.join();
    QApplication::restoreOverrideCursor();
    EnableWindows();
    Guarded(done);
}

void TBusyWork::DisableWindows()
{
    // Input is ignored, drawing goes on: a disabled window still repaints when it is exposed.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->isEnabled()) {
            window->setEnabled(false);
            FDisabled << window;
        }
}

void TBusyWork::EnableWindows()
{
    for (const QPointer<QWidget>& window : std::exchange(FDisabled, {}))
        if (window)
            window->setEnabled(true);
}
