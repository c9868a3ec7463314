// TLineEditAccessible: the edit's text, selection and caret through its own public API.
#include "ui/accessible_line_edit.h"

#include <QAbstractSpinBox>
#include <QFontMetrics>
#include <QLineEdit>

// Presents a line edit to assistive tools as an accessible object that reports its text, state,
// selection and caret, and lets them change these. It keeps no copy of anything: each query asks
// the live edit again. Reads of the content go through Shown(), which holds back text that is not
// echoed plainly, while inserting and deleting are both forms of replaceText(). Tools reach the
// text methods through interface_cast(), which answers differently for an edit inside a spin box.
TLineEditAccessible::TLineEditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

// The unchecked cast holds because the constructor accepts nothing but a QLineEdit.
QLineEdit* TLineEditAccessible::Edit() const { return static_cast<QLineEdit*>(widget()); }

QString TLineEditAccessible::Shown() const
{
    // In any other echo mode the content counts as empty, so characterCount() gives 0 and
    // characterRect() an empty rectangle.
    return Edit()->echoMode() == QLineEdit::Normal ? Edit()->text() : QString();
}

QString TLineEditAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return Shown();
    // The placeholder stands in as the name only while no accessible name has been set.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return Edit()->placeholderText();
    return QAccessibleWidget::text(t);
}

void TLineEditAccessible::setText(QAccessible::Text t, const QString& text)
{
    if (t == QAccessible::Value && !Edit()->isReadOnly())
        Edit()->setText(text);
    else
        QAccessibleWidget::setText(t, text);
}

QAccessible::State TLineEditAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = Edit()->isReadOnly();
    state.editable = !Edit()->isReadOnly();
    // This is the opposite of the test in Shown(), so the flag is set exactly when the text is
    // withheld.
    state.passwordEdit = Edit()->echoMode() != QLineEdit::Normal;
    state.selectableText = true;
    return state;
}

void* TLineEditAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // A spin box reads its own text; its edit's selection, told at every step, read the value twice.
    if (qobject_cast<QAbstractSpinBox*>(widget()->parentWidget()))
        return QAccessibleWidget::interface_cast(t);
    // The result is a void pointer, so it must first be cast to the exact interface: with several
    // bases, each may sit at a different address.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void TLineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && Edit()->hasSelectedText()) {
        *startOffset = Edit()->selectionStart();
        *endOffset = Edit()->selectionEnd();
    }
}

int TLineEditAccessible::selectionCount() const { return Edit()->hasSelectedText() ? 1 : 0; }

void TLineEditAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void TLineEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        Edit()->deselect();
}

void TLineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // QLineEdit takes a start and a length, not an end: offsets 3 and 7 select 4 characters.
    if (selectionIndex == 0)
        Edit()->setSelection(startOffset, endOffset - startOffset);
}

int TLineEditAccessible::cursorPosition() const { return Edit()->cursorPosition(); }

void TLineEditAccessible::setCursorPosition(int position) { Edit()->setCursorPosition(position); }

QString TLineEditAccessible::text(int startOffset, int endOffset) const
{
    return Shown().mid(startOffset, endOffset - startOffset);
}

int TLineEditAccessible::characterCount() const { return static_cast<int>(Shown().size()); }

QRect TLineEditAccessible::characterRect(int offset) const
{
    const QString shown = Shown();
    if (offset < 0 || offset >= shown.size())
        return {};
    // The caret's place, less the text before it, is where the text starts, scrolled as the edit shows it.
    const QFontMetrics metrics(Edit()->font());
    const QRect caret = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // With the caret's centre at x 50 and 30 pixels of text before it, the text starts at 20; a
    // character with 12 pixels before it then begins at 32.
    const int start = caret.center().x() - metrics.horizontalAdvance(shown.left(Edit()->cursorPosition()));
    const QRect local(start + metrics.horizontalAdvance(shown.left(offset)), caret.top(),
                      metrics.horizontalAdvance(shown.at(offset)), caret.height());
    return QRect(Edit()->mapToGlobal(local.topLeft()), local.size());
}

int TLineEditAccessible::offsetAtPoint(const QPoint& point) const
{
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
}

void TLineEditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The order matters: the caret is left at the start of the range.
    Edit()->setCursorPosition(endIndex);
    Edit()->setCursorPosition(startIndex);
}

QString TLineEditAccessible::attributes(int /*offset*/, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    // No attributes over the whole range tells the caller that the text is one uniform run.
    return {};
}

void TLineEditAccessible::deleteText(int startOffset, int endOffset) { replaceText(startOffset, endOffset, {}); }

void TLineEditAccessible::insertText(int offset, const QString& text) { replaceText(offset, offset, text); }

void TLineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    if (Edit()->isReadOnly())
        return;
    QString changed = Edit()->text();
    // On "abcdef", offsets 2 and 4 with "X" give "abXef"; equal offsets remove nothing, which
    // makes it an insertion.
    changed.replace(startOffset, endOffset - startOffset, text);
    Edit()->setText(changed);
}
