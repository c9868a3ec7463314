// TReadableLines: the lines as the label lays them out, the keys that move among them, and the list a screen reader finds.
#include "ui/readable_lines.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QTextLayout>
#include <QTimer>
#include <QtMath>
#include <algorithm>
#include <vector>

#include "core/accessible_part.h"

namespace {

// One line: no object of its own; the list owns it.
class TLineAccessible : public TAccessiblePart {
public:
    // FLine is a position, not a text: when the label's text changes, the same item reads whatever
    // line now stands there.
    TLineAccessible(QLabel* label, int line) : TAccessiblePart(label), FLabel(label), FLine(line) {}

    // An item may outlast its label or the label's lines; the QPointer turns null with the label,
    // and the other methods then give empty results.
    bool isValid() const override { return FLabel && Lines(); }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text t) const override
    {
        // The size is checked on each call because the label may have fewer lines now than when
        // this item was made.
        const QStringList lines = Lines() ? Lines()->Lines() : QStringList();
        return t == QAccessible::Name && FLine < lines.size() ? lines[FLine] : QString();
    }
    QRect rect() const override
    {
        const QRect local = Lines() ? Lines()->LineRect(FLine) : QRect();
        // LineRect is in the label's coordinates, while accessibility wants the screen's. A line
        // that is not drawn stays an empty rectangle, which state() turns into offscreen.
        return local.isEmpty() ? QRect() : QRect(FLabel->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        const bool current = Lines() && Lines()->Current() == FLine;
        state.readOnly = true;
        state.focusable = true;
        state.selectable = true;
        state.selected = current;
        // The keyboard focus is the label's own; the current line only stands for it, so at most
        // one item at a time reads as focused.
        state.focused = current && FLabel->hasFocus();
        state.invisible = !FLabel->isVisible();
        state.offscreen = rect().isEmpty();
        return state;
    }

private:
    // Looked up afresh on every call, so no pointer to the lines can go stale here.
    TReadableLines* Lines() const { return ReadableLinesOf(FLabel.data()); }

    QPointer<QLabel> FLabel;
    int FLine;
};

class TLinesAccessible : public QAccessibleWidget {
public:
    explicit TLinesAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::List), FLabel(label) {}
    ~TLinesAccessible() override
    {
        // The items were registered with Qt's accessibility cache by child(), so they are removed
        // through it by id, not deleted directly.
        for (const QAccessible::Id id : FItems)
            QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return Lines() ? Lines()->Name() : QString();
        if (t == QAccessible::Description)
            return widget()->accessibleDescription();
        return {};
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }
    int childCount() const override { return Lines() ? static_cast<int>(Lines()->Lines().size()) : 0; }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Items are made in order up to the one asked for, so that FItems[i] always stands for
        // line i: asking first for child 3 makes 0, 1, 2 and 3. The vector never shrinks; when the
        // text loses lines, the childCount() check above hides the surplus items.
        while (FItems.size() <= static_cast<std::size_t>(index))
            FItems.push_back(QAccessible::registerAccessibleInterface(
                new TLineAccessible(FLabel.data(), static_cast<int>(FItems.size()))));
        return QAccessible::accessibleInterface(FItems[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Searches only the items already made; an interface this list never gave out yields -1.
        for (std::size_t i = 0; i < FItems.size(); ++i)
            if (QAccessible::accessibleInterface(FItems[i]) == child)
                return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Lines that are not drawn have empty rectangles, which contain no point, so they are
        // never found here.
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* item = child(i); item && item->rect().contains(x, y))
                return item;
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        return Lines() && FLabel->hasFocus() ? child(Lines()->Current()) : nullptr;
    }

private:
    TReadableLines* Lines() const { return ReadableLinesOf(FLabel.data()); }

    QPointer<QLabel> FLabel;
    // Made when first asked for; each keeps its line's place.
    mutable std::vector<QAccessible::Id> FItems;
};

QAccessibleInterface* LinesFactory(const QString& className, QObject* object)
{
    // Null for a label without readable lines lets Qt go on to its other factories, so ordinary
    // labels keep their usual interface.
    if (className == QLatin1String("QLabel") && ReadableLinesOf(object))
        return new TLinesAccessible(static_cast<QLabel*>(object));
    return nullptr;
}

} // namespace

TReadableLines* ReadableLinesOf(const QObject* label)
{
    // Direct children only, so lines that belong to a label nested deeper are not taken for this
    // one's.
    return label ? label->findChild<TReadableLines*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

TReadableLines::TReadableLines(QLabel& label, QString name, QStringList more)
    : QObject(&label), FLabel(label), FName(std::move(name)), FMore(std::move(more))
{
    static const bool installed = (QAccessible::installFactory(LinesFactory), true);
    (void)installed;
    // An interface Qt made before the label had its lines gives way to the list.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&label);
        made && !dynamic_cast<TLinesAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    // A label draws no sign of the focus, so taking it changes no pixel; a click leaves the focus where it is.
    label.setFocusPolicy(Qt::TabFocus);
    label.installEventFilter(this);
}

// Worked out anew on each call and kept nowhere, so a change of text, font or width shows at once.
// Lines and Rects stay parallel: one rectangle for each line.
TReadableLines::TLayout TReadableLines::Layout() const
{
    TLayout layout;
    const QRect area = FLabel.contentsRect();
    const QFontMetrics metrics(FLabel.font());
    // As the label draws its text: its lines, wrapped at word boundaries to its width when it wraps, one under
    // another from its top.
    int top = area.top();
    for (const QString& paragraph : FLabel.text().split(QRegularExpression(QStringLiteral("\r?\n")))) {
        QTextLayout text(paragraph, FLabel.font());
        QTextOption option;
        option.setWrapMode(FLabel.wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
        text.setTextOption(option);
        text.beginLayout();
        for (QTextLine line = text.createLine(); line.isValid(); line = text.createLine()) {
            line.setLineWidth(area.width());
            const QString shown = paragraph.mid(line.textStart(), line.textLength()).trimmed();
            const int height = qCeil(line.height());
            // A blank line gets no item but still takes its height below. With height 15 and
            // leading 2, "A", blank, "B" from top 0 gives two items, at 0 and 34.
            if (!shown.isEmpty()) {
                layout.Lines << shown;
                layout.Rects << QRect(area.left(), top, qCeil(line.naturalTextWidth()), height);
            }
            top += metrics.leading() + height;
        }
        text.endLayout();
    }
    for (const QString& line : FMore) {
        layout.Lines << line;
        // An empty rectangle keeps the two lists the same length and marks the line as not drawn.
        layout.Rects << QRect();
    }
    return layout;
}

QStringList TReadableLines::Lines() const { return Layout().Lines; }

QRect TReadableLines::LineRect(int line) const
{
    const TLayout layout = Layout();
    return line >= 0 && line < layout.Rects.size() ? layout.Rects[line] : QRect();
}

void TReadableLines::SetCurrent(int line)
{
    const int count = static_cast<int>(Lines().size());
    // Out of range goes to the first line, not the nearest: with 3 lines, 3 gives 0. A label with
    // no lines also ends at 0.
    FCurrent = line >= 0 && line < count ? line : 0;
    TellCurrent();
}

void TReadableLines::TellCurrent()
{
    if (!QAccessible::isActive() || !FLabel.hasFocus())
        return;
    // The focus event is sent for the line's item, not for the label, so that the reader speaks
    // that line alone.
    if (QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&FLabel))
        if (QAccessibleInterface* item = list->child(FCurrent)) {
            QAccessibleEvent focus(item, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
}

bool TReadableLines::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // After Qt has told that the list has the focus, its current line.
        QTimer::singleShot(0, this, [this] { TellCurrent(); });
    } else if (event->type() == QEvent::KeyPress) {
        // With no lines this is -1; Down and End then pass -1 to SetCurrent, which turns it into
        // 0.
        const int last = static_cast<int>(Lines().size()) - 1;
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
            // Stops at the first line instead of wrapping round. The key is consumed even when the
            // line stays the same, and SetCurrent then tells the reader that line again.
            SetCurrent(std::max(FCurrent - 1, 0));
            return true;
        case Qt::Key_Down:
            SetCurrent(std::min(FCurrent + 1, last));
            return true;
        case Qt::Key_Home:
        case Qt::Key_PageUp:
            SetCurrent(0);
            return true;
        case Qt::Key_End:
        case Qt::Key_PageDown:
            SetCurrent(last);
            return true;
        // Other keys, Tab among them, go on to the label, so the focus can still leave it.
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
