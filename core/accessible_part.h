// A part of a widget that a screen reader reads as an object of its own (a row of the board, a line of a text,
// a notice): it has no object and no children; the widget's own interface is its parent and owns it.
#pragma once

#include <QAccessible>
#include <QPointer>
#include <QWidget>
#include <QWindow>

class TAccessiblePart : public QAccessibleInterface {
public:
    explicit TAccessiblePart(QWidget* whole) : FWhole(whole) {}

    bool isValid() const override { return !FWhole.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FWhole ? FWhole->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(FWhole.data()); }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}

protected:
    QWidget* Whole() const { return FWhole.data(); }

private:
    QPointer<QWidget> FWhole;
};
