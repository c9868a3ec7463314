// The watch on shown windows, and the "visible" state told over the accessibility bus as Qt's own bridge tells states.
#include "ui/reader_visibility.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// Qt's bridge: its connection to the accessibility bus, the path of each object, and the application's own.
const char* const BridgeConnection = "a11y";
const char* const ObjectPathPrefix = "/org/a11y/atspi/accessible/";
const char* const RootPath = "/org/a11y/atspi/accessible/root";

// The application's reference that every event of the bridge carries: its bus name and root path.
struct TObjectReference {
    QString Service;
    QDBusObjectPath Path;
};

QDBusArgument& operator<<(QDBusArgument& argument, const TObjectReference& reference)
{
    argument.beginStructure();
    argument << reference.Service << reference.Path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, TObjectReference& reference)
{
    argument.beginStructure();
    argument >> reference.Service >> reference.Path;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(TObjectReference)

namespace {

void TellVisible(QDBusConnection& bus, QAccessibleInterface& control)
{
    const QString path = QLatin1String(ObjectPathPrefix) + QString::number(QAccessible::uniqueId(&control));
    QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                     QStringLiteral("StateChanged"));
    const TObjectReference root{bus.baseService(), QDBusObjectPath(QLatin1String(RootPath))};
    signal.setArguments({QStringLiteral("visible"), 1, 0, QVariant::fromValue(QDBusVariant(0)),
                         QVariant::fromValue(root)});
    bus.send(signal);
}

void TellTree(QDBusConnection& bus, QAccessibleInterface& object, int depth)
{
    // Deeper than any window of the game, and a guard against a tree that loops.
    if (depth > 16)
        return;
    for (int i = 0; i < object.childCount(); ++i)
        if (QAccessibleInterface* child = object.child(i); child && child->isValid()) {
            if (!child->state().invisible)
                TellVisible(bus, *child);
            TellTree(bus, *child, depth + 1);
        }
}

class TShownWatch : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            // Once the showing has run its course, when every control of the window is visible.
            QTimer::singleShot(0, this, [window = QPointer<QWidget>(static_cast<QWidget*>(watched))] {
                if (window && window->isVisible())
                    TellControlsVisible(*window);
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void TellControlsVisible(QWidget& window)
{
    if (!QAccessible::isActive())
        return;
    QDBusConnection bus{QString::fromLatin1(BridgeConnection)};
    if (!bus.isConnected())
        return;
    static const bool registered = (qDBusRegisterMetaType<TObjectReference>(), true);
    (void)registered;
    if (QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(&window))
        TellTree(bus, *interface, 0);
}

void TellControlsVisibleWhenShown()
{
    static TShownWatch* const watch = [] {
        auto* made = new TShownWatch;
        made->setParent(qApp);
        qApp->installEventFilter(made);
        return made;
    }();
    (void)watch;
}
