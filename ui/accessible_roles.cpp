// The factory behind InstallAccessibleRoles, and the radio buttons that carry their group's label.
#include "ui/accessible_roles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <QLineEdit>
#include <QRadioButton>

#include "ui/accessible_line_edit.h"
#include "ui/reader_visibility.h"

namespace {

const char* const GroupLabelProperty = "zelmarGroupLabel";

QLabel* GroupLabelOf(const QObject* button)
{
    return qobject_cast<QLabel*>(button->property(GroupLabelProperty).value<QObject*>());
}

// A radio button as Qt shows it, with one more relation: the group's label labels it.
class TGroupedRadioAccessible : public QAccessibleWidget {
public:
    explicit TGroupedRadioAccessible(QRadioButton* button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Button()->text().remove(QLatin1Char('&'));
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Button()->isChecked();
        return state;
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        if (QLabel* label = GroupLabelOf(widget()); label && (match & QAccessible::Label))
            found.append({QAccessible::queryAccessibleInterface(label), QAccessible::Label});
        return found;
    }
    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString& action) override
    {
        if (action == toggleAction() || action == pressAction())
            Button()->click();
    }

private:
    QRadioButton* Button() const { return static_cast<QRadioButton*>(widget()); }
};

// Qt asks for each class of the object's chain, most derived first: a dialog is taken by Qt's own "QDialog"
// before "QWidget" is asked, so only a window made of a plain widget gets here.
QAccessibleInterface* RoleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("TPanel"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Pane);
    if (className == QLatin1String("QLineEdit"))
        return new TLineEditAccessible(static_cast<QLineEdit*>(object));
    if (className == QLatin1String("QRadioButton") && GroupLabelOf(object))
        return new TGroupedRadioAccessible(static_cast<QRadioButton*>(object));
    if (className == QLatin1String("QWidget") && object->isWidgetType() && static_cast<QWidget*>(object)->isWindow())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void InstallAccessibleRoles()
{
    static const bool installed = (QAccessible::installFactory(RoleFactory), true);
    (void)installed;
    TellControlsVisibleWhenShown();
}

void TieToGroupLabel(QLabel& label, const QList<QRadioButton*>& buttons)
{
    InstallAccessibleRoles();
    for (QRadioButton* button : buttons) {
        button->setProperty(GroupLabelProperty, QVariant::fromValue<QObject*>(&label));
        // An interface Qt made before the tie (setting up the layout sends events) gives way to one that knows it.
        QAccessibleInterface* made = QAccessible::queryAccessibleInterface(button);
        if (made && !dynamic_cast<TGroupedRadioAccessible*>(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}
