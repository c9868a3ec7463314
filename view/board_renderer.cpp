// TBoardRenderer: tiles are blitted; each number is rasterised once and reused, so a frame allocates nothing.
#include "view/board_renderer.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>
#include <algorithm>

#include "engine/board.h"
#include "view/cover_texts.h"

namespace {

const QColor PaleCyan(0xCC, 0xFF, 0xFF);
const QColor CoverText(0xE8, 0xE8, 0xE8);
constexpr int FrameWidth = 2;

// The pause cover's lines, each centred across the board in a band of its own.
constexpr int CoverWidth = 578;
const QRect PauseWordBand(0, 120, CoverWidth, 90);
const QRect GoOnBand(0, 212, CoverWidth, 26);
constexpr int LinkTop = 244;
constexpr int LinkHeight = 26;
constexpr int KeysTop = 292;
constexpr int KeysLineHeight = 22;
constexpr int CoverTextPixels = 19;
constexpr int KeysTextPixels = 15;

// Sized in pixels, not points, so the text keeps its proportion to the fixed bands whatever the
// screen's DPI.
QFont Arial(int pixels, bool underline = false)
{
    QFont font(QStringLiteral("arial"));
    font.setPixelSize(pixels);
    font.setUnderline(underline);
    return font;
}

// The smallest part of a rasterised number that holds all its ink. Its corner stays on whole logical pixels, so
// the number lands on the same device pixels; at a fractional ratio only the far edges are trimmed.
QRect InkRect(const QImage& image, qreal ratio)
{
    // Reading lines as QRgb needs a format of 32 bits a pixel, which RenderNumber's image has.
    const auto line = [&image](int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); };
    const auto blank = [&](int y) {
        return std::all_of(line(y), line(y) + image.width(), [](QRgb p) { return p == 0; });
    };
    int top = 0, bottom = image.height() - 1;
    while (top <= bottom && blank(top))
        ++top;
    // With no ink at all one transparent pixel is kept, because Number() takes a null image for
    // one not yet made and would rasterise it at every call.
    if (top > bottom)
        return QRect(0, 0, 1, 1);
    while (blank(bottom))
        --bottom;
    // The bounds start crossed and move apart. Each line is searched only outside the span found
    // so far, so later lines cost little.
    int left = image.width() - 1, right = 0;
    for (int y = top; y <= bottom; ++y) {
        const QRgb* pixels = line(y);
        for (int x = 0; x < left; ++x)
            if (pixels[x] != 0) {
                left = x;
                break;
            }
        for (int x = image.width() - 1; x > right; --x)
            if (pixels[x] != 0) {
                right = x;
                break;
            }
    }
    // At a ratio of 1.5 the step rounds to 2 and differs from the ratio, so the corner goes back
    // to 0, 0. At 2 it stays, and the lines below pull it to a multiple of the step: 5 becomes 4,
    // which is 2 logical pixels.
    const int step = qRound(ratio);
    if (!qFuzzyCompare(ratio, qreal(step)))
        left = top = 0;
    left -= left % step;
    top -= top % step;
    return QRect(QPoint(left, top), QPoint(std::max(left, right), bottom));
}

bool SameShape(const QImage& a, const QImage& b)
{
    // The ratio counts as well: equal pixel sizes at different ratios cover different logical
    // sizes.
    return a.size() == b.size() && a.format() == b.format() && a.devicePixelRatio() == b.devicePixelRatio();
}

} // namespace

TCellImage CellImageFor(uint8_t kind, bool one, bool oneSeen)
{
    const bool solved = kind == RowSolved;
    if (one)
        return solved ? ciOneSolved : ciOne;
    // Zeros before the first one look different from those after it. In 0 0 1 0 0 1 0 0 the first
    // two are ciZero and the later ones ciZeroActive; once the row is solved they become ciEmpty
    // and ciZeroSolved.
    if (!oneSeen)
        return solved ? ciEmpty : ciZero;
    return solved ? ciZeroSolved : ciZeroActive;
}

TBoardRenderer::TBoardRenderer() : FFont(QStringLiteral("Courier New"))
{
    FFont.setPixelSize(32);
    FFont.setBold(true);
    // Where Courier New is missing, the hint asks for a typewriter face in its place.
    FFont.setStyleHint(QFont::TypeWriter);
    FPauseFont = QFont(QStringLiteral("arial"));
    FPauseFont.setPixelSize(72);
    FPauseFont.setBold(true);
    FCoverFont = Arial(CoverTextPixels);
    FKeysFont = Arial(KeysTextPixels);
}

TBoardRenderer::TNumberImage TBoardRenderer::RenderNumber(int value, const QColor& colour, qreal ratio) const
{
    const QString text = QString::number(value);
    const QFontMetrics metrics(FFont);
    TNumberImage number;
    // The full advance is kept beside the trimmed image, since DrawRow aligns targets by it and
    // not by their ink.
    number.Width = metrics.horizontalAdvance(text);
    number.Ratio = ratio;
    // Rasterised at the device's resolution, not enlarged from logical pixels.
    QImage cell(qCeil(std::max(number.Width, 1) * ratio), qCeil(metrics.height() * ratio),
                QImage::Format_ARGB32_Premultiplied);
    // From here the painter works in logical pixels, so the same font size fills the larger image
    // at any ratio.
    cell.setDevicePixelRatio(ratio);
    cell.fill(Qt::transparent);
    {
        // The block ends the painter before the image is read and copied below.
        QPainter painter(&cell);
        painter.setFont(FFont);
        painter.setPen(colour);
        painter.drawText(0, metrics.ascent(), text);
    }
    const QRect ink = InkRect(cell, ratio);
    // Turns device pixels into logical ones without a remainder, because InkRect returns a corner
    // that is a multiple of this divisor, or 0, 0.
    number.Offset = ink.topLeft() / qRound(ratio);
    number.Image = cell.copy(ink);
    number.Image.setDevicePixelRatio(ratio);
    return number;
}

void TBoardRenderer::SetLook(TLook look)
{
    if (look == FLook)
        return;
    FLook = look;
    // The cached numbers do not record their look, so both sets are dropped and drawn again in the
    // new colours when next needed.
    FTargets = {};
    FValues = {};
}

const TBoardRenderer::TNumberImage& TBoardRenderer::Number(int value, bool target, qreal ratio)
{
    auto& cache = target ? FTargets : FValues;
    // The value is the index, and at() throws for one outside the cache, so targets and entered
    // values must stay within its size.
    TNumberImage& number = cache.at(static_cast<std::size_t>(value));
    // One image is held per value. A buffer with another ratio replaces it, so moving between
    // screens does not pile up copies.
    if (number.Image.isNull() || number.Ratio != ratio) {
        const TLookColours& colours = LookColours(FLook);
        number = RenderNumber(value, QColor::fromRgb(target ? colours.Target : colours.Value), ratio);
    }
    return number;
}

void TBoardRenderer::Draw(QImage& buffer, const TBoard& board, const TCellImages& cells, const QImage& background,
                          const QImage* wrongOne)
{
    const qreal ratio = buffer.devicePixelRatio();
    // Measured on one tile, so the whole set is expected to share its size. Set before the early
    // return below, because the geometry is also read by DrawSelection, which therefore relies on
    // an earlier Draw.
    FGeometry.CellWidth = qRound(cells[ciZero].deviceIndependentSize().width());
    FGeometry.CellHeight = qRound(cells[ciZero].deviceIndependentSize().height());
    // An empty board is the background alone: the buffer shares its pixels until something is drawn over them.
    if (board.RowKind[0] == RowEmpty && SameShape(buffer, background)) {
        buffer = background;
        return;
    }
    QPainter painter(&buffer);
    painter.drawImage(0, 0, background);
    int top = qRound(buffer.deviceIndependentSize().height()) - BoardGap - FGeometry.CellHeight;
    for (int row = 0; row < BoardRows; ++row) {
        // Rows are stacked from the bottom without holes, so the first empty one ends the drawing.
        // The test of row 0 above rests on the same rule.
        if (board.RowKind[row] == RowEmpty)
            break;
        DrawRow(painter, board, cells, wrongOne, row, top, ratio);
        top -= FGeometry.CellHeight + BoardGap;
    }
}

void TBoardRenderer::DrawRow(QPainter& painter, const TBoard& board, const TCellImages& cells, const QImage* wrongOne,
                             int row, int top, qreal ratio)
{
    const uint8_t kind = board.RowKind[row];
    const TRowBits& bits = board.RowBits[row];
    bool oneSeen = false;
    for (int k = 0; k < RowCells; ++k) {
        // Columns run from the left and bits from the right: with eight cells, column 0 shows bit
        // 7.
        const int bit = RowCells - 1 - k;
        const bool one = bits[bit] == 1;
        // Without a picture for it, a wrong one is drawn like any other one.
        const bool wrong = wrongOne && WrongOne(board, row, bit);
        painter.drawImage(FirstColumnLeft + k * (FGeometry.CellWidth + BoardGap), top,
                          wrong ? *wrongOne : cells[CellImageFor(kind, one, oneSeen)]);
        oneSeen = oneSeen || one;
    }
    const TNumberImage& target = Number(board.RowTarget[row], true, ratio);
    // Subtracting the advance lines targets up at their right edge, and Offset puts back the
    // margin that trimming took off.
    painter.drawImage(QPoint(TargetRightEdge - target.Width, top + NumberTopOffset) + target.Offset, target.Image);
    const int32_t value = BitsToNumber(bits);
    // Nothing entered shows no number, not a 0.
    if (value != 0) {
        const TNumberImage& current = Number(value, false, ratio);
        const QPoint corner(FirstColumnLeft + BoardGap + RowCells * (FGeometry.CellWidth + BoardGap), top + NumberTopOffset);
        painter.drawImage(corner + current.Offset, current.Image);
    }
}

void TBoardRenderer::DrawSelection(QImage& buffer, int row) const
{
    if (row < 0 || row >= BoardRows)
        return;
    // Logical pixels, whatever the buffer's scale.
    const int height = buffer.deviceIndependentSize().toSize().height();
    const int left = FirstColumnLeft - FrameWidth;
    // The same stacking as in Draw, moved out by the frame's width so that the frame surrounds the
    // tiles and does not cover them.
    const int top = height - (row + 1) * (FGeometry.CellHeight + BoardGap) - FrameWidth;
    // The last column's gap is taken off and a border added on each side: eight cells of 30 with
    // gaps of 2 give 254, and the frame is 258 wide.
    const int width = RowCells * (FGeometry.CellWidth + BoardGap) - BoardGap + 2 * FrameWidth;
    const int tall = FGeometry.CellHeight + 2 * FrameWidth;
    // The buffer may still share its pixels with the background after Draw; painting gives it a
    // copy of its own first, so the background keeps no frame.
    QPainter painter(&buffer);
    painter.fillRect(left, top, width, FrameWidth, PaleCyan);
    painter.fillRect(left, top + tall - FrameWidth, width, FrameWidth, PaleCyan);
    painter.fillRect(left, top, FrameWidth, tall, PaleCyan);
    painter.fillRect(left + width - FrameWidth, top, FrameWidth, tall, PaleCyan);
}

void TBoardRenderer::DrawPauseCover(QImage& buffer, const QImage& background) const
{
    QPainter painter(&buffer);
    // Painted over everything, so the rows cannot be read during a pause.
    painter.drawImage(0, 0, background);
    painter.setFont(FPauseFont);
    painter.setPen(PaleCyan);
    painter.drawText(PauseWordBand, Qt::AlignCenter, CoverTexts::PauseWord());
    painter.setFont(FCoverFont);
    painter.setPen(CoverText);
    painter.drawText(GoOnBand, Qt::AlignCenter, CoverTexts::GoOn());
    // The same font as NewGameLinkRect measures with; if the two differed, the text would no
    // longer match its rectangle.
    painter.setFont(Arial(CoverTextPixels, true));
    painter.setPen(PaleCyan);
    painter.drawText(NewGameLinkRect(), Qt::AlignCenter, CoverTexts::NewGameLink());
    painter.setFont(FKeysFont);
    painter.setPen(CoverText);
    int top = KeysTop;
    for (const QString& line : CoverTexts::KeyLines()) {
        painter.drawText(QRect(0, top, CoverWidth, KeysLineHeight), Qt::AlignCenter, line);
        top += KeysLineHeight;
    }
}

QRect TBoardRenderer::NewGameLinkRect()
{
    // Measured from the current text, so it follows a translation. The 8 leaves 4 pixels on each
    // side: a text 100 wide gives 108, starting at 235.
    const int width = QFontMetrics(Arial(CoverTextPixels, true)).horizontalAdvance(CoverTexts::NewGameLink()) + 8;
    return QRect((CoverWidth - width) / 2, LinkTop, width, LinkHeight);
}
