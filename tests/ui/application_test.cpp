// The application object: no exception of an event handler crosses it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include "base/checked.h"
#include "tests/support/scripted.h"

namespace {

// The handler throws on a user event and the test catches nothing itself: it passes only if the
// exception ends in the scripted world's error list.
class Throwing : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw EIntOverflow();
        return QObject::event(e);
    }
};

TEST(Application, AnExceptionInAnEventHandlerStopsAtTheApplication)
{
    ScriptedWorld world;
    Throwing target;
    QEvent event(QEvent::User);
    // Delivery is synchronous, so the error is already recorded on return.
    QCoreApplication::sendEvent(&target, &event);
    EXPECT_EQ(world.Errors, std::vector<std::string>{"Целочисленное переполнение"});
}

} // namespace
