// The link label: its look, its protocol prefix, and the desktop's open on a click.
#include "app/zv_url_label.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QUrl>
#include <iterator>

#include "core/errors.h"
#include "core/fault_points.h"

namespace {

const char* PrefixOf(TzvURLLabel::TInternetProtocol protocol)
{
    if (protocol >= std::size(ProtocolPrefix))
        throw ERangeError();
    return ProtocolPrefix[protocol];
}

// The desktop may fail to open the target; that is not the player's business, so nothing is reported.
void OpenOnDesktop(const QString& target) noexcept
{
    try {
        static_cast<void>(QDesktopServices::openUrl(QUrl(target)));
    } catch (...) {
    }
}

} // namespace

TzvURLLabel::TzvURLLabel(QWidget* parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    // Blue only while enabled: a disabled label keeps the style's grey, as a disabled link should.
    QPalette colours = palette();
    colours.setColor(QPalette::Active, QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
    colours.setColor(QPalette::Inactive, QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
    setPalette(colours);
    QFont look = font();
    look.setBold(false);
    look.setItalic(false);
    look.setUnderline(true);
    look.setStrikeOut(false);
    setFont(look);
}

QString TzvURLLabel::Target() const
{
    const QString prefix = QString::fromLatin1(PrefixOf(FProtocol));
    const QString caption = text();
    return caption.startsWith(prefix, Qt::CaseSensitive) ? caption : prefix + caption;
}

void TzvURLLabel::Click()
{
    if (!isEnabled())
        return;
    const QPointer<TzvURLLabel> alive(this);
    emit clicked();
    if (!alive) // a click handler may free the label
        return;
    OpenOnDesktop(Target());
}

void TzvURLLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    event->accept();
    Guarded([this] {
        FaultPoint("TzvURLLabel.mousePressEvent");
        FPressed = true;
    });
}

// The second press of a double click starts no click, so a double click opens the target once.
void TzvURLLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    Guarded([] { FaultPoint("TzvURLLabel.mouseDoubleClickEvent"); });
}

void TzvURLLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !FPressed) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    FPressed = false;
    event->accept();
    if (rect().contains(event->position().toPoint()))
        Guarded([this] { Click(); });
}
