// The board's accessible interface and its rows, read from the same model the renderer draws.
#include "view/board_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

#include "core/accessible_part.h"
#include "engine/game_engine.h"
#include "view/board_renderer.h"
#include "view/cover_texts.h"
#include "view/paint_box.h"
#include "view/pointer_input.h"

namespace {

QString StateOfPlay(bool paused, bool over)
{
    // The end outranks a pause. While play goes on the result is empty, which also wipes an
    // earlier description from the labels.
    if (over)
        return QCoreApplication::translate("TBoardAccessible", "Игра окончена");
    return paused ? CoverTexts::PauseWord() : QString();
}

// A board that has no game behind it (a paint box on its own) is an empty board.
TBoardState StateOf(const QObject* board)
{
    // The feed is made as a direct child of the paint box, so the search need not go deeper. A
    // null board takes the same way out as a board without a feed.
    if (const auto* feed = board ? board->findChild<TBoardAccessibility*>(QString(), Qt::FindDirectChildrenOnly) : nullptr)
        return feed->State();
    // Static, because the returned state only points at the board and must stay valid after this
    // function returns.
    static const TBoard empty;
    TBoardState state;
    state.Board = &empty;
    return state;
}

// One row of the board. It has no object of its own; the board's interface owns it.
class TRowAccessible : public TAccessiblePart {
public:
    TRowAccessible(TPaintBox* board, int32_t row) : TAccessiblePart(board), FBoard(board), FRow(row) {}

    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? StateOf(FBoard.data()).RowName(FRow) : QString();
    }

    QRect rect() const override
    {
        if (!FBoard)
            return {};
        const int32_t cellHeight = StateOf(FBoard.data()).Cells.CellHeight;
        // Row 0 lies lowest, one gap above the bottom edge, as TBoardRenderer::Draw places it.
        // With a height of 400, cells of 40 and a gap of 2, row 0 starts at 358 and row 1 at 316.
        // A change to the renderer's stacking has to be made here too.
        const int top = FBoard->height() - (FRow + 1) * (cellHeight + BoardGap);
        // Qt expects an accessible rectangle in screen coordinates, hence the mapping from the
        // widget's own.
        return QRect(FBoard->mapToGlobal(QPoint(0, top)), QSize(FBoard->width(), cellHeight));
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        const TBoardState board = StateOf(FBoard.data());
        const uint8_t kind = board.Kind(FRow);
        // A solved row is not disabled while play goes on; it is read-only and checked instead.
        state.disabled = kind == RowEmpty || board.Paused || board.Over;
        state.focusable = kind == RowActive;
        // State() has already turned a selection on a row that is not active into -1, so a solved
        // or empty row never reports the focus.
        state.focused = board.Selected == FRow;
        state.readOnly = kind != RowActive;
        state.checked = kind == RowSolved;
        return state;
    }

private:
    QPointer<TPaintBox> FBoard;
    int32_t FRow;
};

class TBoardAccessible : public QAccessibleWidget {
public:
    explicit TBoardAccessible(TPaintBox* board) : QAccessibleWidget(board, QAccessible::List), FBoard(board)
    {
        // Registering hands each row to Qt's accessibility cache, and only its id is kept here.
        // The ids are pushed in row order, so an index into FRows is a row number.
        for (int32_t row = 0; row < BoardRows; ++row)
            FRows.push_back(QAccessible::registerAccessibleInterface(new TRowAccessible(board, row)));
    }
    ~TBoardAccessible() override
    {
        // The rows live in the cache and not in this object, so they must be deleted by id or they
        // would outlast the board's interface.
        for (const QAccessible::Id id : FRows)
            QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QCoreApplication::translate("TBoardAccessible", "Игровое поле");
        if (t == QAccessible::Description) {
            // The cover's words, which are drawn, not laid out, are read from here while it shows.
            const TBoardState board = StateOf(FBoard.data());
            // At the end of a game the short state is given even if the game also counts as
            // paused.
            return board.Paused && !board.Over ? CoverTexts::Reading() : StateOfPlay(board.Paused, board.Over);
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const TBoardState board = StateOf(FBoard.data());
        // Joined with the widget's own flag, so a paint box disabled by Qt stays disabled while
        // the game runs.
        state.disabled = state.disabled || board.Paused || board.Over;
        return state;
    }

    // Empty rows count as children too, so a child's index stays equal to its row as rows come and
    // go.
    int childCount() const override { return BoardRows; }
    QAccessibleInterface* child(int index) const override
    {
        // The range check also serves focusChild, which passes -1 when no row is selected, and
        // childAt, which passes on whatever row CellAt found.
        return index >= 0 && index < BoardRows ? QAccessible::accessibleInterface(FRows[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int32_t row = 0; row < BoardRows; ++row)
            if (QAccessible::accessibleInterface(FRows[row]) == child)
                return row;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (!FBoard)
            return nullptr;
        const QPoint at = FBoard->mapFromGlobal(QPoint(x, y));
        const TCellGeometry cells = StateOf(FBoard.data()).Cells;
        // A point left of the first bit column is moved onto that column, so pointing at the left
        // margin of a row still finds the row. Only the row of the hit is used.
        return child(CellAt(cells, FBoard->height(), std::max(at.x(), FirstColumnLeft), at.y()).Row);
    }
    QAccessibleInterface* focusChild() const override { return child(StateOf(FBoard.data()).Selected); }

private:
    QPointer<TPaintBox> FBoard;
    std::vector<QAccessible::Id> FRows;
};

QAccessibleInterface* BoardFactory(const QString& className, QObject* object)
{
    // Qt offers the factory an object's class names one after another, from its own class up
    // through its bases. Answering to this one name also covers classes derived from TPaintBox,
    // and null leaves other objects to other factories.
    if (className == QLatin1String("TPaintBox"))
        if (auto* board = qobject_cast<TPaintBox*>(object))
            return new TBoardAccessible(board);
    return nullptr;
}

// A row's interface for an event, made now if nothing asked for the board before.
QAccessibleInterface* RowInterface(TPaintBox& board, int32_t row)
{
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(&board);
    return interface ? interface->child(row) : nullptr;
}

} // namespace

QString RowAccessibleName(const TBoard& board, int32_t row, bool paused)
{
    // Whole sentences, so that a translation may order their parts as its language does.
    const int32_t place = row + 1;
    // Tested before the pause, so a paused board still tells which places are empty, while targets
    // and bits stay hidden.
    if (board.RowKind[row] == RowEmpty)
        return QCoreApplication::translate("TBoardAccessible", "Строка %1: пусто").arg(place);
    if (paused)
        return QCoreApplication::translate("TBoardAccessible", "Строка %1: скрыта паузой").arg(place);
    QStringList bits;
    // From the highest bit down, so that 37 in eight cells reads 0 0 1 0 0 1 0 1.
    for (int32_t cell = RowCells - 1; cell >= 0; --cell)
        bits << QString::number(board.RowBits[row][cell]);
    const int32_t target = board.RowTarget[row];
    const int32_t entered = BitsToNumber(board.RowBits[row]);
    if (board.RowKind[row] == RowSolved || entered == target)
        return QCoreApplication::translate("TBoardAccessible", "Строка %1: %2, биты %3, решена")
            .arg(place)
            .arg(target)
            .arg(bits.join(QLatin1Char(' ')));
    return QCoreApplication::translate("TBoardAccessible", "Строка %1: %2, биты %3, введено %4")
        .arg(place)
        .arg(target)
        .arg(bits.join(QLatin1Char(' ')))
        .arg(entered);
}

TBoardAccessibility::TBoardAccessibility(TPaintBox& board, const TGameEngine& game, const TCellGeometry& cells,
                                         QList<QWidget*> labels)
    : QObject(&board), FBoard(board), FGame(game), FCells(cells)
{
    // The comma expression installs the factory while the static is initialised, which happens on
    // the first construction only; later boards skip it.
    static const bool installed = (QAccessible::installFactory(BoardFactory), true);
    (void)installed;
    // Kept as guarded pointers: a label destroyed before the board turns null, and DescribeLabels
    // passes over it.
    for (QWidget* label : labels)
        FLabels << label;
}

TBoardState TBoardAccessibility::State() const
{
    TBoardState state;
    const TBoard& board = FGame.Board();
    state.Board = &board;
    state.Cells = FCells;
    // FSelected itself is left alone, so the same row counts as selected again if it becomes
    // active. Only the lower bound is checked: Update has to be given -1 or a row below BoardRows.
    state.Selected = FSelected >= 0 && board.RowKind[FSelected] == RowActive ? FSelected : -1;
    state.Paused = FGame.Paused();
    state.Over = FGame.GameOver();
    return state;
}

TBoardReading TBoardAccessibility::Reading() const
{
    const TBoardState state = State();
    TBoardReading reading;
    reading.Paused = state.Paused;
    reading.Over = state.Over;
    // RowName takes the pause into account, so pausing renames every row that is not empty, and
    // TellRows then sends an event for each of them.
    for (int32_t row = 0; row < BoardRows; ++row)
        reading.Rows[row] = state.RowName(row);
    return reading;
}

void TBoardAccessibility::Update(int32_t selectedRow)
{
    // Stored even when nobody listens, because State() and TellFocus() read it whenever they are
    // asked.
    FSelected = selectedRow;
    if (!QAccessible::isActive())
        return;
    const TBoardReading now = Reading();
    // A listener that just came reads the tree itself; only what changes after that is told.
    const bool toldBefore = std::exchange(FToldOnce, true);
    // The first pass describes the labels without any change, as nothing has given them the state
    // of play yet.
    if (!toldBefore || now.Paused != FTold.Paused || now.Over != FTold.Over)
        DescribeLabels(now);
    if (toldBefore) {
        TellRows(now);
        TellPlay(now);
    }
    // Replaced last, because the calls above compare the new reading with the old one.
    FTold = now;
}

void TBoardAccessibility::DescribeLabels(const TBoardReading& now)
{
    for (const QPointer<QWidget>& label : FLabels)
        if (label)
            label->setAccessibleDescription(StateOfPlay(now.Paused, now.Over));
}

void TBoardAccessibility::TellRows(const TBoardReading& now)
{
    for (int32_t row = 0; row < BoardRows; ++row) {
        if (now.Rows[row] == FTold.Rows[row])
            continue;
        if (QAccessibleInterface* item = RowInterface(FBoard, row)) {
            // The event is built from the interface, as a row has no QObject to name as its
            // source.
            QAccessibleEvent changed(item, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }
}

void TBoardAccessibility::TellFocus()
{
    if (!QAccessible::isActive())
        return;
    // Taken from State() and not from FSelected, so the focus is never sent to a solved or empty
    // row.
    const int32_t selected = State().Selected;
    if (selected < 0)
        return;
    if (QAccessibleInterface* item = RowInterface(FBoard, selected)) {
        QAccessibleEvent focus(item, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void TBoardAccessibility::TellPlay(const TBoardReading& now)
{
    // The labels tell their own new texts; the board tells that it stands still or goes on.
    if (now.Paused == FTold.Paused && now.Over == FTold.Over)
        return;
    QAccessible::State changed;
    // The flag says which state changed, not its new value; a listener asks state() for that.
    changed.disabled = true;
    QAccessibleStateChangeEvent board(&FBoard, changed);
    QAccessible::updateAccessibility(&board);
}
