// The application's error handler: a message box in the game's language unless a test installed its own.
#include "core/errors.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <new>
#include <set>
#include <vector>

namespace {

// Turns faults and exceptions into translated text and passes it to the installed handler or,
// without one, to a message box. ReportCurrentException sorts the exception and calls ReportError,
// which delivers the message at once or, while a TReportsAfterThisEvent lives, queues it. The last
// such scope to end posts the queue to the event loop, where ReportHeld delivers it. The queue,
// the scope count and the handler are static state without a lock.
std::string Translated(const char* sourceText)
{
    return QCoreApplication::translate("ErrorHandler", sourceText).toStdString();
}

ErrorHandler& InstalledHandler()
{
    static ErrorHandler handler;
    return handler;
}

int HoldingScopes = 0;
std::vector<std::string>& HeldReports()
{
    static std::vector<std::string> held;
    return held;
}

// Held messages not yet dismissed; a paint that fails again while its box is open adds no second box.
std::set<std::string>& Outstanding()
{
    static std::set<std::string> messages;
    return messages;
}

void ReportNow(const std::string& message);

// Called from the event loop: nothing may leave it.
void ReportHeld(const std::vector<std::string>& messages) noexcept
{
    for (const std::string& message : messages) {
        // Each message has its own try, so one failed report does not lose those after it.
        try {
            ReportNow(message);
        } catch (...) {
        }
        // Runs whether ReportNow returned or threw; a text left in the set would be dropped by
        // later held reports.
        Outstanding().erase(message);
    }
}

void ShowErrorBox(const std::string& message)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Zelmar"), QString::fromStdString(message),
                    QMessageBox::Ok);
    box.exec();
}

} // namespace

std::string FaultMessage(const EZelmarError& fault)
{
    switch (fault.Code()) {
    case TFaultCode::RangeError:
        return Translated(QT_TRANSLATE_NOOP("ErrorHandler", "Ошибка проверки диапазона"));
    case TFaultCode::Busy:
        return Translated(QT_TRANSLATE_NOOP("ErrorHandler", "Игра ещё занята прежней работой с таблицей"));
    case TFaultCode::IntOverflow:
        return Translated(QT_TRANSLATE_NOOP("ErrorHandler", "Целочисленное переполнение"));
    case TFaultCode::AtPoint:
        // Translated with %1 still in place, since the lookup goes by the unfilled text.
        return QCoreApplication::translate("ErrorHandler", "Сбой в %1")
            .arg(QString::fromStdString(fault.Detail()))
            .toStdString();
    }
    return Translated(QT_TRANSLATE_NOOP("ErrorHandler", "Неизвестная ошибка"));
}

void SetErrorHandler(ErrorHandler handler) { InstalledHandler() = std::move(handler); }

TReportsAfterThisEvent::TReportsAfterThisEvent() { ++HoldingScopes; }

TReportsAfterThisEvent::~TReportsAfterThisEvent()
{
    if (--HoldingScopes > 0 || HeldReports().empty())
        return;
    std::vector<std::string> held;
    // Empties the shared queue first, so a report held from here on joins a new batch.
    held.swap(HeldReports());
    try {
        if (QCoreApplication::instance()) {
            QMetaObject::invokeMethod(QCoreApplication::instance(), [held] { ReportHeld(held); }, Qt::QueuedConnection);
            return;
        }
    } catch (...) {
    }
    // Reached without an application object or when posting threw; the lambda took a copy, so held
    // is still whole.
    ReportHeld(held);
}

void ReportError(const std::string& message)
{
    if (HoldingScopes > 0) {
        // The insert fails for a text already waiting or on show, so two paints failing alike
        // queue one entry.
        if (Outstanding().insert(message).second)
            HeldReports().push_back(message);
        return;
    }
    ReportNow(message);
}

namespace {

void ReportNow(const std::string& message)
{
    // Looked up at delivery, so a held message goes to the handler installed by then.
    if (InstalledHandler())
        InstalledHandler()(message);
    else
        ShowErrorBox(message);
}

} // namespace

void ReportCurrentException() noexcept
{
    try {
        try {
            // Rethrows to recover the type; bad_alloc must be caught before its base,
            // std::exception.
            throw;
        } catch (const EZelmarError& e) {
            ReportError(FaultMessage(e));
        } catch (const std::bad_alloc&) {
            ReportError(Translated(QT_TRANSLATE_NOOP("ErrorHandler", "Недостаточно памяти")));
        } catch (const std::exception& e) {
            ReportError(QCoreApplication::translate("ErrorHandler", "Ошибка: %1")
                            .arg(QString::fromStdString(e.what()))
                            .toStdString());
        } catch (...) {
            ReportError(Translated(QT_TRANSLATE_NOOP("ErrorHandler", "Неизвестная ошибка")));
        }
    } catch (...) {
        // The report itself failed; dropping it is all that is left.
    }
}
