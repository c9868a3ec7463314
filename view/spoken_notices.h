// Short notices a screen reader speaks as they come. Orca 43 speaks an object of the notification role when it is
// shown, and leaves out the role's name under a status bar: each notice is such an object, under this widget.
#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>
#include <deque>

// A hidden child of the window: it takes no room and draws nothing; only its accessible interface counts.
class TSpokenNotices : public QWidget {
    Q_OBJECT
public:
    explicit TSpokenNotices(QWidget& window);
    ~TSpokenNotices() override;
    TSpokenNotices(const TSpokenNotices&) = delete;
    TSpokenNotices& operator=(const TSpokenNotices&) = delete;

    // Shows a new notice. Each is an object of its own, so a screen reader that reads it a moment later still
    // finds its own words, not the next notice's.
    void Say(const QString& text);
    // The last notice, whether or not anyone listened.
    const QString& Last() const { return FLast; }
    // The notice the status bar holds now, for its interface.
    QAccessibleInterface* Latest() const;

private:
    QString FLast;
    // The latest notices, newest last; older ones are let go once a reader has long had them.
    std::deque<QAccessible::Id> FShown;
};
