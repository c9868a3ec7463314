// TSpokenNotices, its status bar interface, and the notices under it.
#include "view/spoken_notices.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>

#include "core/accessible_part.h"

namespace {

// Far more than a screen reader has left to read at any moment.
constexpr std::size_t KeptNotices = 16;

// One notice: no object of its own; it says its words and nothing else.
class TNoticeAccessible : public TAccessiblePart {
public:
    TNoticeAccessible(TSpokenNotices* notices, QString text) : TAccessiblePart(notices), FText(std::move(text)) {}

    // The words are given as the name alone; a query for any other text, such as the description,
    // gets an empty string.
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? FText : QString(); }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QString FText;
};

// The status bar: its one child is the latest notice.
class TNoticesAccessible : public QAccessibleWidget {
public:
    explicit TNoticesAccessible(TSpokenNotices* notices) : QAccessibleWidget(notices, QAccessible::StatusBar) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QCoreApplication::translate("TSpokenNotices", "Ход игры");
        return QAccessibleWidget::text(t);
    }
    // This count, child and indexOfChild must agree on Latest: an older notice still registered is
    // no longer a child, and its index is -1.
    int childCount() const override { return Latest() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override { return index == 0 ? Latest() : nullptr; }
    int indexOfChild(const QAccessibleInterface* child) const override { return child && child == Latest() ? 0 : -1; }

private:
    // The cast holds because NoticesFactory builds this interface only after its qobject_cast to
    // TSpokenNotices has succeeded.
    QAccessibleInterface* Latest() const { return static_cast<TSpokenNotices*>(widget())->Latest(); }
};

QAccessibleInterface* NoticesFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("TSpokenNotices"))
        if (auto* notices = qobject_cast<TSpokenNotices*>(object))
            return new TNoticesAccessible(notices);
    return nullptr;
}

} // namespace

TSpokenNotices::TSpokenNotices(QWidget& window) : QWidget(&window)
{
    // A local static is initialised once, so the factory is installed by the first widget built
    // and not again by later ones.
    static const bool installed = (QAccessible::installFactory(NoticesFactory), true);
    (void)installed;
    setObjectName(QStringLiteral("SpokenNotices"));
    hide();
}

TSpokenNotices::~TSpokenNotices()
{
    // Qt's registry holds the notices by id, and they were built with a pointer to this widget, so
    // they must go before it does.
    for (const QAccessible::Id id : FShown)
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* TSpokenNotices::Latest() const
{
    return FShown.empty() ? nullptr : QAccessible::accessibleInterface(FShown.back());
}

void TSpokenNotices::Say(const QString& text)
{
    // Stored before the activity check, so Last answers even when no notice object is made.
    FLast = text;
    if (!QAccessible::isActive())
        return;
    auto* notice = new TNoticeAccessible(this, text);
    // Registering hands the object to Qt, which deletes it through its id; FShown keeps only the
    // id.
    FShown.push_back(QAccessible::registerAccessibleInterface(notice));
    // The 17th notice drops the first, leaving 16. The new one sits at the back, so it outlives
    // this trim and the event below can use it.
    if (FShown.size() > KeptNotices) {
        QAccessible::deleteAccessibleInterface(FShown.front());
        FShown.pop_front();
    }
    // Sent after the push, so a reader that asks the status bar for its child on this event finds
    // this very notice.
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
