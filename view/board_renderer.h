// Composes the whole board from the model into a back buffer: background, tiles, and both numbers per row.
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <array>

#include "engine/board.h"
#include "view/cell_geometry.h"
#include "view/look.h"

// The order of the six cell images as the main window holds them.
enum TCellImage {
    ciZero = 0,       // IMG0: a 0 left of an active row's first 1
    ciZeroSolved = 1, // IMG0R: a 0 right of a solved row's first 1
    ciZeroActive = 2, // IMG0A: a 0 right of an active row's first 1
    ciOne = 3,        // IMG1
    ciOneSolved = 4,  // IMG1R
    ciEmpty = 5,      // IMGEMPTY: a 0 left of a solved row's first 1
};

using TCellImages = std::array<QImage, 6>;


class TBoardRenderer {
public:
    TBoardRenderer();
    // The colours of the numbers in the look; the standard look's until told otherwise.
    void SetLook(TLook look);
    // Draws the board into the buffer in logical pixels at the buffer's own pixel ratio, and takes the cell
    // geometry from the IMG0 tile's logical size. Given a tile for wrong ones, an active
    // row's 1 where its target has a 0 shows that tile instead. A background of the buffer's own size and
    // format is shared by the buffer of an empty board, not copied.
    void Draw(QImage& buffer, const TBoard& board, const TCellImages& cells, const QImage& background,
              const QImage* wrongOne = nullptr);
    // Frames the eight tiles of the row with 2 px of pale cyan in the gaps around them; nothing for -1.
    void DrawSelection(QImage& buffer, int row) const;
    // The paused board: the background, "Пауза" across its middle, how to go on, the new-game link and
    // the keys.
    void DrawPauseCover(QImage& buffer, const QImage& background) const;
    // Where the cover's new-game link lies, in the board's logical pixels.
    static QRect NewGameLinkRect();
    // The cells as the last frame drew them.
    const TCellGeometry& Geometry() const { return FGeometry; }

private:
    // A number drawn once in one colour at one pixel ratio, kept for every later frame at that ratio: only its
    // ink, at Offset (logical pixels) from the text cell's corner.
    struct TNumberImage {
        QImage Image;
        QPoint Offset;
        int Width = 0;
        qreal Ratio = 0;
    };
    const TNumberImage& Number(int value, bool target, qreal ratio);
    TNumberImage RenderNumber(int value, const QColor& colour, qreal ratio) const;
    void DrawRow(QPainter& painter, const TBoard& board, const TCellImages& cells, const QImage* wrongOne, int row,
                 int top, qreal ratio);

    TCellGeometry FGeometry;
    TLook FLook = TLook::Standard;

    QFont FFont;
    QFont FPauseFont;
    QFont FCoverFont;
    QFont FKeysFont;
    std::array<TNumberImage, 256> FTargets;
    std::array<TNumberImage, 256> FValues;
};

// Which of the six images shows a cell.
TCellImage CellImageFor(uint8_t kind, bool one, bool oneSeen);
