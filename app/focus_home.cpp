// TFocusHome.
#include "app/focus_home.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

// A filter on the application sees the events of every object in its thread; as a child of the
// main window it is deleted with it.
TFocusHome::TFocusHome(QWidget& main) : QObject(&main), FMain(main) { qApp->installEventFilter(this); }

bool TFocusHome::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && !event->spontaneous() && watched != &FMain && watched->isWidgetType()) {
        const auto* window = static_cast<QWidget*>(watched);
        // Menus and tooltips are windows too, but of other types. Posted, because the dialog is
        // still closing when Hide arrives.
        if (window->isWindow() && window->windowType() == Qt::Dialog)
            FCall.Post([this] { ComeHome(); });
    }
    return QObject::eventFilter(watched, event);
}

void TFocusHome::ComeHome()
{
    if (QApplication::activeModalWidget() || !FMain.isVisible() || FMain.isMinimized())
        return;
    // Another window of the program already in use keeps the focus.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != &FMain && window->isVisible() && window->isActiveWindow())
            return;
    FMain.activateWindow();
}
