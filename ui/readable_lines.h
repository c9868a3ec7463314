// A label a screen reader reads one line at a time: the label draws as it did, takes the focus, and its lines are
// a list whose current line the arrows move. Orca reads a label's text in one utterance, and its flat review
// found a multi-line label one line; here each line is an item where it stands on the screen.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>

class QLabel;

class TReadableLines : public QObject {
    Q_OBJECT
public:
    // A child of the label. `name` names the list; `more` are lines read after the label's own, which are not drawn.
    TReadableLines(QLabel& label, QString name, QStringList more = {});

    QString Name() const { return FName; }
    // The label's lines as it draws them (wrapped as it wraps them), then the lines that are not drawn.
    QStringList Lines() const;
    // Where a line stands in the label, empty for one that is not drawn.
    QRect LineRect(int line) const;
    int Current() const { return FCurrent; }
    // Makes a line current, the first one when it has no such line, and tells a screen reader when the label
    // has the focus.
    void SetCurrent(int line);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TLayout {
        QStringList Lines;
        QList<QRect> Rects;
    };
    TLayout Layout() const;
    void TellCurrent();

    QLabel& FLabel;
    QString FName;
    QStringList FMore;
    int FCurrent = 0;
};

// The readable lines a label carries, or none.
TReadableLines* ReadableLinesOf(const QObject* label);
