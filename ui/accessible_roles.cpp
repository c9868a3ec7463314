// The factory behind InstallAccessibleRoles.
#include "ui/accessible_roles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include "ui/panel.h"

namespace {

// Qt asks for each class of the object's chain, most derived first: a dialog is taken by Qt's own "QDialog"
// before "QWidget" is asked, so only a window made of a plain widget gets here.
QAccessibleInterface* RoleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("TPanel"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Pane);
    if (className == QLatin1String("QWidget") && object->isWidgetType() && static_cast<QWidget*>(object)->isWindow())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void InstallAccessibleRoles()
{
    static const bool installed = (QAccessible::installFactory(RoleFactory), true);
    (void)installed;
}
