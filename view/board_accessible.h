// The board as a screen reader meets it: one item per row, bottom to top, and the events that tell of changes.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>

#include "engine/board.h"
#include "view/cell_geometry.h"

class QWidget;
class TGameEngine;
class TPaintBox;

// The name of a row as the board shows it now, "Строка 1: 37, биты 0 0 1 0 0 1 0 0, введено 36";
// rows count from 1 at the bottom, and the bits read from the left as the tiles stand. A row that spells its
// target is named solved at once, so the solve renames it once.
QString RowAccessibleName(const TBoard& board, int32_t row, bool paused);

// The board as it stands, read where it lies: a screen reader asks often, for one thing at a time, and a row's
// name is made only when asked for.
struct TBoardState {
    const TBoard* Board = nullptr;
    TCellGeometry Cells;
    // The row the keys play, or -1.
    int32_t Selected = -1;
    bool Paused = false;
    bool Over = false;

    QString RowName(int32_t row) const { return RowAccessibleName(*Board, row, Paused); }
    uint8_t Kind(int32_t row) const { return Board->RowKind[row]; }
};

// What the board last told: each row's name, and whether play stands still.
struct TBoardReading {
    std::array<QString, BoardRows> Rows;
    bool Paused = false;
    bool Over = false;
};

// Lives as a child of the board's paint box, where its accessible interface finds it. Installs, once, the
// factory that gives every paint box that interface; Qt makes the interface only when something asks.
class TBoardAccessibility : public QObject {
    Q_OBJECT
public:
    // The labels (level and score) describe whether the game is paused or over.
    // The cells are where the renderer last drew them.
    TBoardAccessibility(TPaintBox& board, const TGameEngine& game, const TCellGeometry& cells, QList<QWidget*> labels);

    // After every redraw and at the game's end: events for each row whose name changed and for a changed
    // state of play. The selection moves with the board unannounced: what happened is the announcer's to say,
    // and a row's whole name after every solve would hold up what comes next. Nothing while no assistive
    // technology listens.
    void Update(int32_t selectedRow);
    // Moves a screen reader's focus to the selected row, which it then reads: when the player moves the
    // selection, and when the window is active again.
    void TellFocus();

    // The board as it stands now.
    TBoardState State() const;

private:
    TBoardReading Reading() const;
    void TellRows(const TBoardReading& now);
    void TellPlay(const TBoardReading& now);
    // The labels' descriptions say whether the game is paused or over.
    void DescribeLabels(const TBoardReading& now);

    TPaintBox& FBoard;
    const TGameEngine& FGame;
    const TCellGeometry& FCells;
    QList<QPointer<QWidget>> FLabels;
    int32_t FSelected = -1;
    TBoardReading FTold;
    bool FToldOnce = false;
};
