// The application's error handler: faults in handlers are reported in Russian and never cross Qt.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <climits>
#include <new>
#include <stdexcept>

#include "base/checked.h"
#include "tests/support/scripted.h"

namespace {

TEST(ErrorHandler, GuardedReportsEachKindOfFault)
{
    ScriptedWorld world;
    Guarded([] { CheckedAdd(INT_MAX, 1); });
    Guarded([] { CheckedSub(INT_MIN, 1); });
    Guarded([] { CheckedMul(1 << 20, 1 << 12); });
    Guarded([] { TCheckedArray<int, 3>{}[3]; });
    Guarded([] { throw EZelmarError(TFaultCode::Busy); });
    Guarded([] { throw EZelmarError(TFaultCode::AtPoint, "Table.Write"); });
    Guarded([] { throw std::bad_alloc(); });
    Guarded([] { throw std::runtime_error("disk full"); });
    Guarded([] { throw 42; });
    EXPECT_EQ(world.Errors, (std::vector<std::string>{"Целочисленное переполнение", "Целочисленное переполнение",
                                                      "Целочисленное переполнение", "Ошибка проверки диапазона",
                                                      "Игра ещё занята прежней работой с таблицей", "Сбой в Table.Write",
                                                      "Недостаточно памяти", "Ошибка: disk full",
                                                      "Неизвестная ошибка"}));
}

// Reports made while an event holds them reach the handler from the event loop, once the outermost holder
// ends; a message already waiting is not queued twice, but comes again once it has been shown.
TEST(ErrorHandler, HeldReportsComeOnceFromTheEventLoop)
{
    ScriptedWorld world;
    {
        const TReportsAfterThisEvent outer;
        {
            const TReportsAfterThisEvent inner;
            ReportError("a");
            ReportError("b");
            ReportError("a");
        }
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(world.Errors.empty()) << "the outer event still runs";
    }
    EXPECT_TRUE(world.Errors.empty()) << "not inside the event that ends";
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(world.Errors, (std::vector<std::string>{"a", "b"}));
    {
        const TReportsAfterThisEvent again;
        ReportError("a");
    }
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(world.Errors, (std::vector<std::string>{"a", "b", "a"}));
    ReportError("c");
    EXPECT_EQ(world.Errors.back(), "c") << "outside an event, at once";
}

} // namespace
