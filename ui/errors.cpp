// The application's error handler: a message box in Russian unless a test installed its own.
#include "ui/errors.h"

#include <QApplication>
#include <QMessageBox>
#include <new>

namespace {

ErrorHandler& InstalledHandler()
{
    static ErrorHandler handler;
    return handler;
}

void ShowErrorBox(const std::string& message)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Zelmar"), QString::fromStdString(message),
                    QMessageBox::Ok);
    box.exec();
}

} // namespace

void SetErrorHandler(ErrorHandler handler) { InstalledHandler() = std::move(handler); }

void ReportError(const std::string& message)
{
    if (InstalledHandler())
        InstalledHandler()(message);
    else
        ShowErrorBox(message);
}

void ReportCurrentException() noexcept
{
    try {
        try {
            throw;
        } catch (const EZelmarError& e) {
            ReportError(e.what());
        } catch (const std::bad_alloc&) {
            ReportError("Недостаточно памяти");
        } catch (const std::exception& e) {
            ReportError(std::string("Ошибка: ") + e.what());
        } catch (...) {
            ReportError("Неизвестная ошибка");
        }
    } catch (...) {
        // The report itself failed; dropping it is all that is left.
    }
}
