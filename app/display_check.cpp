// The message handler that turns a platform that cannot start into a plain exit.
#include "app/display_check.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstring>
#include <unistd.h>

#include "app/language.h"

namespace {

QtMessageHandler PreviousHandler = nullptr;
// Made when the handler is installed: a handler about to exit makes no text.
QByteArray NoDisplayLine;

// What Qt says, as it gives up on the platform, and just before.
bool PlatformCannotStart(QtMsgType type, const QString& message)
{
    return type == QtFatalMsg && message.contains(QLatin1String("platform plugin"));
}

bool SaidOnTheWayToThat(const QMessageLogContext& context, const QString& message)
{
    const char* category = context.category ? context.category : "";
    return (std::strcmp(category, "qt.qpa.xcb") == 0 && message.contains(QLatin1String("could not connect to display"))) ||
           (std::strcmp(category, "qt.qpa.plugin") == 0 && message.contains(QLatin1String("Could not load the Qt platform plugin")));
}

void Handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (PlatformCannotStart(type, message)) {
        (void)!::write(STDERR_FILENO, NoDisplayLine.constData(), static_cast<size_t>(NoDisplayLine.size()));
        ::_exit(NoDisplayStatus);
    }
    if (SaidOnTheWayToThat(context, message))
        return;
    // Qt 6 hands back its own default handler when none was installed; a fatal message aborts after it.
    if (PreviousHandler)
        PreviousHandler(type, context, message);
}

} // namespace

void ExitQuietlyWithoutDisplay()
{
    NoDisplayLine = BeforeApplication::translate("DisplayCheck", "zelmar: нет доступа к дисплею").toUtf8() + '\n';
    PreviousHandler = qInstallMessageHandler(Handler);
}
