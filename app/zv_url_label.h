// The link label: a label that looks like a link and, when clicked, asks the desktop to open its caption.
#pragma once

#include <QLabel>
#include <QString>
#include <cstdint>

class QMouseEvent;

// A layout may place it as a promoted QLabel (header "app/zv_url_label.h") and set Protocol there.
class TzvURLLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(TInternetProtocol Protocol READ Protocol WRITE setProtocol)

public:
    // The kind of address the caption holds; each has its scheme prefix in ProtocolPrefix.
    enum TInternetProtocol : uint8_t { ipMail = 0, ipWWW = 1, ipFTP = 2, ipFILE = 3 };
    Q_ENUM(TInternetProtocol)

    // Hand cursor, ipWWW, blue underlined text; a layout applied afterwards may change each.
    explicit TzvURLLabel(QWidget* parent = nullptr);

    TInternetProtocol Protocol() const { return FProtocol; }
    // Named as uic calls it for the Protocol property of a layout.
    void setProtocol(TInternetProtocol protocol) { FProtocol = protocol; }

    // What a click opens: the protocol's prefix, left out when the caption already begins with it,
    // then the caption.
    QString Target() const;
    // A click: clicked(), then the desktop opens Target(); a disabled label does nothing at all.
    void Click();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TInternetProtocol FProtocol = ipWWW;
    bool FPressed = false; // a left press began on the label; its release inside is a click
};

// Scheme prefixes, indexed by TzvURLLabel::TInternetProtocol.
inline constexpr const char* ProtocolPrefix[] = {"mailto:", "http://", "ftp://", "file:"};
