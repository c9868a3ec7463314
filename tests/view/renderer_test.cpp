// The board renderer: which tile stands where, where the numbers stand, the empty board, the selection's frame
// and the pause cover.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QtMath>

#include "engine/board.h"
#include "view/board_renderer.h"

namespace {

// One of the board's bitmaps from the source tree, as the program ships it: the plain picture at a ratio of
// 1, its drawn variant at 2 and 3.
QImage LoadBitmapResource(const QString& name, qreal ratio = 1)
{
    const int whole = qRound(ratio);
    const QString file = whole > 1 ? QStringLiteral("%1@%2x.png").arg(name).arg(whole) : name + QStringLiteral(".bmp");
    QImage picture(QStringLiteral(ZELMAR_SOURCE_DIR "/app/resources/") + file);
    // QImage's == treats images of different formats as different, so every picture takes the
    // buffer's format here. TilesOfRow depends on that for its exact comparisons.
    picture = picture.convertToFormat(QImage::Format_RGB32);
    // With the ratio set, a painter gives a 100 x 124 pixel tile at 2 the same 50 x 62 logical
    // area as the plain one.
    picture.setDevicePixelRatio(whole > 1 ? whole : 1);
    return picture;
}

// Works at a ratio of 1, so logical positions double as pixel positions in TilesOfRow and InkIn.
// Tests fill the board directly, with no game engine, then draw and read the buffer back.
class RendererTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order has to match the ci constants: TilesOfRow returns an index into cells, and the
        // tests compare it with names such as ciZero or ciOneSolved.
        const char* names[] = {"IMG0", "IMG0R", "IMG0A", "IMG1", "IMG1R", "IMGEMPTY"};
        for (int i = 0; i < 6; ++i)
            cells[i] = LoadBitmapResource(QString::fromLatin1(names[i]));
        background = LoadBitmapResource(QStringLiteral("IMGBACK"));
        // A fatal failure in SetUp keeps the test's body from running, so no test goes on to
        // compare pixels with a null background.
        ASSERT_FALSE(background.isNull());
        // QImage leaves new pixels uninitialised. The contents mean nothing until the renderer has
        // drawn a frame or a cover.
        buffer = QImage(578, 396, QImage::Format_RGB32);
    }

    // Nothing here checks that kind and value agree: a caller who wants a solved row passes
    // RowSolved and an equal target and value itself.
    void SetRow(int row, uint8_t kind, int32_t target, int32_t value)
    {
        board.RowKind[row] = kind;
        board.RowTarget[row] = target;
        NumberToBits(value, board.RowBits[row]);
    }

    // The tiles of a row, leftmost first, recognised by exact comparison with the six images.
    std::vector<int> TilesOfRow(int row)
    {
        std::vector<int> found;
        // Row 0 is the lowest. A row takes 65 lines, 62 of tile and 3 of gap, so row 0 starts at y
        // = 331 and row 5 at y = 6.
        const int top = 396 - (row + 1) * 65;
        for (int k = 0; k < 8; ++k) {
            // Column k shows bit 7 - k. The tiles start at x = 80, 133 and so on up to 451, the
            // last one ending at x = 500.
            const QImage tile = buffer.copy(80 + k * 53, top, 50, 62);
            // Stays -1 when no image matches in every pixel, as on bare background or under a tile
            // that is not one of the six.
            int which = -1;
            for (int i = 0; i < 6; ++i)
                if (tile == cells[i])
                    which = i;
            found.push_back(which);
        }
        return found;
    }

    // Whether any pixel of a column band of the row's number line looks like the colour.
    bool InkIn(int row, int x0, int x1, bool white)
    {
        // The number line starts 15 pixels below the top of the tiles and is searched for 36
        // lines: y = 346 to 381 for row 0. The column x1 itself is not searched.
        const int top = 396 - (row + 1) * 65 + 15;
        for (int y = top; y < top + 36; ++y)
            for (int x = x0; x < x1; ++x) {
                const QColor c = buffer.pixelColor(x, y);
                // Neutral means that red and green each lie within 12 of blue, which keeps tinted
                // pixels from counting as ink. The ranges leave room for smoothed edges: white 255
                // passes above 200, grey 128 passes between 90 and 170.
                const bool neutral = std::abs(c.red() - c.blue()) < 12 && std::abs(c.green() - c.blue()) < 12;
                if (neutral && (white ? c.red() > 200 : (c.red() > 90 && c.red() < 170)))
                    return true;
            }
        return false;
    }

    TBoard board;
    // One renderer serves all the frames of a test, so anything it keeps from an earlier frame is
    // put to the test by the next one.
    TBoardRenderer renderer;
    TCellImages cells;
    QImage background;
    QImage buffer;
};

// The background picture is larger than the buffer, so the expected frame is its top left 578 x
// 396 part, unscaled.
TEST_F(RendererTest, EmptyBoardShowsTheBackgroundAlone)
{
    renderer.Draw(buffer, board, cells, background);
    EXPECT_EQ(buffer, background.copy(0, 0, 578, 396));
    EXPECT_EQ(renderer.Geometry().CellWidth, 50);
    EXPECT_EQ(renderer.Geometry().CellHeight, 62);
}

// Cut to the buffer's size, the background is the empty board: the buffer shares it, and a later frame
// draws on a copy of its own.
TEST_F(RendererTest, AnEmptyBoardSharesABackgroundOfItsSizeThatLaterFramesLeaveAlone)
{
    // copy() always makes new pixels, so original and cut hold equal pictures at different
    // addresses. If the renderer drew on cut, original would still show what it was.
    const QImage original = background.copy(0, 0, 578, 396);
    QImage cut = original.copy();
    renderer.Draw(buffer, board, cells, cut);
    EXPECT_EQ(buffer, original);
    // constBits is used because bits() would make a shared image take its own copy, and the two
    // addresses would then differ whatever the renderer did.
    EXPECT_EQ(buffer.constBits(), cut.constBits()) << "no pixels of its own";
    SetRow(0, RowActive, 37, 36);
    renderer.Draw(buffer, board, cells, cut);
    renderer.DrawSelection(buffer, 0);
    EXPECT_EQ(cut, original) << "the background stays as it was";
    EXPECT_NE(buffer, original);
    // Only the kind is reset. The target and the bits of 37 and 36 stay in the board, so the kind
    // alone must decide that nothing is drawn.
    board.RowKind[0] = RowEmpty;
    renderer.Draw(buffer, board, cells, cut);
    EXPECT_EQ(buffer, original);
    // After the last empty frame the buffer may share cut's pixels again, which makes this the
    // moment when a cover drawn in place would spoil the background.
    renderer.DrawPauseCover(buffer, cut);
    EXPECT_EQ(cut, original) << "nor does the pause cover draw on it";
}

// In an active row, zeros left of the highest 1 are ciZero and zeros right of it ciZeroActive. 36
// is 00100100, so columns 2 and 5 are ones, columns 0 and 1 plain zeros, the rest active zeros. In
// a solved row the leading zeros become blanks: 13 is 00001101, so four blanks come before 1, 1,
// 0, 1.
TEST_F(RendererTest, TileKindsPerColumn)
{
    struct Case {
        uint8_t kind;
        int32_t target, value;
        std::vector<int> tiles;
    };
    // The edges are covered too: a value of 0 has no highest 1, so all eight tiles stay ciZero,
    // while 128 and 254 fill the leftmost column and leave no blank.
    const Case cases[] = {
        {RowActive, 37, 0, {ciZero, ciZero, ciZero, ciZero, ciZero, ciZero, ciZero, ciZero}},
        {RowActive, 37, 36, {ciZero, ciZero, ciOne, ciZeroActive, ciZeroActive, ciOne, ciZeroActive, ciZeroActive}},
        {RowSolved, 13, 13, {ciEmpty, ciEmpty, ciEmpty, ciEmpty, ciOneSolved, ciOneSolved, ciZeroSolved, ciOneSolved}},
        {RowSolved, 128, 128, {ciOneSolved, ciZeroSolved, ciZeroSolved, ciZeroSolved, ciZeroSolved, ciZeroSolved, ciZeroSolved, ciZeroSolved}},
        {RowSolved, 254, 254, {ciOneSolved, ciOneSolved, ciOneSolved, ciOneSolved, ciOneSolved, ciOneSolved, ciOneSolved, ciZeroSolved}},
    };
    // All cases use row 0 of the same buffer, so each frame must also wipe out the tiles of the
    // case before it.
    for (const Case& c : cases) {
        SetRow(0, c.kind, c.target, c.value);
        renderer.Draw(buffer, board, cells, background);
        EXPECT_EQ(TilesOfRow(0), c.tiles) << c.target << "/" << c.value;
    }
}

// Targets are aligned to the right, 3 pixels short of the first tile at x = 80. Values are aligned
// to the left, 3 pixels past the last column's pitch: 80 + 8 * 53 + 3 = 507.
TEST_F(RendererTest, NumbersStandAtTheirEdges)
{
    SetRow(0, RowActive, 37, 36);
    SetRow(1, RowActive, 200, 0);
    renderer.Draw(buffer, board, cells, background);
    EXPECT_TRUE(InkIn(0, 40, 77, true)) << "the target ends at x = 77";
    EXPECT_FALSE(InkIn(0, 77, 80, true));
    EXPECT_TRUE(InkIn(0, 507, 578, false)) << "the current value starts at x = 507";
    EXPECT_FALSE(InkIn(0, 500, 507, false));
    // 200 has three digits and grows to the left from the same right edge, so this band begins
    // further left than the one for 37.
    EXPECT_TRUE(InkIn(1, 20, 77, true));
    EXPECT_FALSE(InkIn(1, 500, 578, false)) << "a value of 0 is not shown";
}

TEST_F(RendererTest, TheTargetIsWhiteAndTheValueGrey)
{
    // Pixels of exactly this colour in a band; the bold strokes are that colour in their middle.
    const auto count = [this](QRect band, QRgb colour) {
        int n = 0;
        // QRect's bottom() and right() are the last line and column inside the rectangle, hence <=
        // in both loops.
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                n += buffer.pixel(x, y) == colour;
        return n;
    };
    // Both bands lie on row 0's number line, y = 346 to 381. The value's band runs from x = 507 to
    // the buffer's last column, 577.
    const QRect targetBand(0, 396 - 65 + 15, 77, 36), valueBand(507, 396 - 65 + 15, 71, 36);
    const QRgb white = qRgb(255, 255, 255), grey = qRgb(128, 128, 128);
    renderer.Draw(buffer, board, cells, background);
    // Counting on the empty board first proves that whatever is found after the row is set comes
    // from its numbers.
    ASSERT_EQ(count(targetBand, white) + count(valueBand, grey), 0) << "the background has neither colour";
    SetRow(0, RowActive, 188, 148);
    renderer.Draw(buffer, board, cells, background);
    EXPECT_GT(count(targetBand, white), 30);
    EXPECT_GT(count(valueBand, grey), 30);
}

TEST_F(RendererTest, SixRowsReachTheTopAndNothingAboveAGap)
{
    // The targets 1, 2, 4, 8, 16 and 32 are all different, and the values of 0 make every tile
    // ciZero, so a single image serves for the checks below.
    for (int r = 0; r < 6; ++r)
        SetRow(r, RowActive, 1 << r, 0);
    renderer.Draw(buffer, board, cells, background);
    EXPECT_EQ(buffer.copy(80, 6, 50, 62), cells[ciZero]);
    // Rows 3 to 5 are still active in the board. They vanish because drawing stops at row 2, while
    // rows 0 and 1 below the gap stay.
    board.RowKind[2] = RowEmpty;
    renderer.Draw(buffer, board, cells, background);
    EXPECT_EQ(TilesOfRow(1)[0], ciZero);
    EXPECT_EQ(TilesOfRow(3)[0], -1) << "rows above the first empty one are not drawn";
}

// The tests and DrawWholeCell ask for Courier New and rely on the system putting Liberation Mono
// in its place. With another substitute the widths and pixels expected elsewhere would change, and
// this test shows that cause directly.
TEST_F(RendererTest, NumbersUseABoldFixedPitchFont)
{
    QFont font(QStringLiteral("Courier New"));
    font.setPixelSize(32);
    font.setBold(true);
    const QFontInfo info(font);
    EXPECT_TRUE(info.fixedPitch()) << info.family().toStdString();
    EXPECT_EQ(info.family(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(info.pixelSize(), 32);
}

// A number as a whole text cell, rasterised and drawn at its corner: the renderer keeps only its ink, which
// must leave every pixel as this draws it.
void DrawWholeCell(QPainter& painter, QPoint corner, int value, const QColor& colour, qreal ratio)
{
    QFont font(QStringLiteral("Courier New"));
    font.setPixelSize(32);
    font.setBold(true);
    font.setStyleHint(QFont::TypeWriter);
    const QFontMetrics metrics(font);
    const QString text = QString::number(value);
    const int width = metrics.horizontalAdvance(text);
    // Rounding up keeps a fractional last column or line inside the image, and the minimum of 1
    // keeps the image from being null if the text has no width.
    QImage cell(qCeil(std::max(width, 1) * ratio), qCeil(metrics.height() * ratio),
                QImage::Format_ARGB32_Premultiplied);
    // From here the painter works in logical units, so the 32 pixel font and the ascent below need
    // no scaling of their own.
    cell.setDevicePixelRatio(ratio);
    cell.fill(Qt::transparent);
    QPainter ink(&cell);
    ink.setFont(font);
    ink.setPen(colour);
    // drawText takes the baseline, so the ascent puts the top of the line at the top of the cell.
    ink.drawText(0, metrics.ascent(), text);
    // Painting has to be finished before the cell is used as a source image below.
    ink.end();
    painter.drawImage(corner, cell);
}

// Rebuilds both numbers of a row by the plain method and wants the whole frame equal, for each
// value from 1 to 255 at both ratios. Clipped ink, a shift by one device pixel or a wrong blend at
// an edge would each show up.
TEST_F(RendererTest, NumbersKeepEveryPixelOfTheirWholeTextCell)
{
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE("ratio " + std::to_string(ratio));
        TCellImages scaledCells;
        const char* names[] = {"IMG0", "IMG0R", "IMG0A", "IMG1", "IMG1R", "IMGEMPTY"};
        for (int i = 0; i < 6; ++i)
            scaledCells[i] = LoadBitmapResource(QString::fromLatin1(names[i]), ratio);
        const QImage scaledBackground = LoadBitmapResource(QStringLiteral("IMGBACK"), ratio);
        QImage drawn(qRound(578 * ratio), qRound(396 * ratio), QImage::Format_RGB32);
        drawn.setDevicePixelRatio(ratio);
        // Shared by all 255 values of a ratio, so leftovers of an earlier number would spoil a
        // later frame.
        TBoardRenderer fresh;
        for (int value = 1; value <= 255; ++value) {
            // Target and value are the same number, so one frame tests it in white and in grey.
            SetRow(0, RowActive, value, value);
            fresh.Draw(drawn, board, scaledCells, scaledBackground);
            QFont font(QStringLiteral("Courier New"));
            font.setPixelSize(32);
            font.setBold(true);
            const int width = QFontMetrics(font).horizontalAdvance(QString::number(value));
            const int top = 396 - 65 + 15;
            const QPoint target(77 - width, top), current(80 + 3 + 8 * 53, top);
            // Starting from the drawn frame takes tiles and everything else for granted. Only the
            // two number cells are rebuilt, so a difference can only come from them.
            QImage expected = drawn.copy();
            QPainter painter(&expected);
            // Both cells start again from the background, then get their whole cell.
            const QSize cellArea(width + 2, 50);
            // Without the clip the background would also erase the tiles. The left area ends at x
            // = 78, just short of the first tile at 80, and 50 lines from y = 346 reach exactly to
            // the board's bottom at 396.
            painter.setClipRegion(QRegion(QRect(target, cellArea)) + QRect(current, cellArea));
            painter.drawImage(0, 0, scaledBackground);
            // The cells are then drawn unclipped, so any ink outside the cleared areas would count
            // as well.
            painter.setClipping(false);
            DrawWholeCell(painter, target, value, QColor(255, 255, 255), ratio);
            DrawWholeCell(painter, current, value, QColor(128, 128, 128), ratio);
            painter.end();
            // The assertion ends the test at the first wrong value instead of reporting the same
            // fault up to 255 times.
            ASSERT_EQ(drawn, expected) << "value " << value;
        }
    }
}

TEST_F(RendererTest, SelectionFrameFillsTheGapsAroundTheRowsTiles)
{
    const QColor paleCyan(0xCC, 0xFF, 0xFF);
    for (int r = 0; r < 6; ++r)
        SetRow(r, RowActive, 1 << r, 1);
    // The bottom row, one in the middle and the top row. At the edges the frame still fits: it
    // ends at y = 394 for row 0 and starts at y = 4 for row 5.
    for (int row : {0, 3, 5}) {
        renderer.Draw(buffer, board, cells, background);
        const QImage plain = buffer.copy();
        renderer.DrawSelection(buffer, row);
        const int top = 396 - (row + 1) * 65;
        // Two pixels wider than the tiles on each side, within gaps of 3. The inner width is 8 *
        // 50 + 7 * 3 = 421, so the outer one is 425.
        const QRect outer(78, top - 2, 425, 66);
        const QRect inner = outer.adjusted(2, 2, -2, -2);
        EXPECT_EQ(inner, QRect(80, top, 421, 62)) << "exactly the eight tiles and the gaps between them";
        // Stray pixels are counted and reported once per row, as a message for each could run to
        // thousands.
        int changed = 0;
        for (int y = 0; y < buffer.height(); ++y)
            for (int x = 0; x < buffer.width(); ++x) {
                const QPoint p(x, y);
                const bool ring = outer.contains(p) && !inner.contains(p);
                if (ring)
                    EXPECT_EQ(buffer.pixelColor(p), paleCyan) << row << " " << x << "," << y;
                else if (buffer.pixel(p) != plain.pixel(p))
                    ++changed;
            }
        EXPECT_EQ(changed, 0) << "row " << row << ": nothing but the ring changes";
        EXPECT_EQ(TilesOfRow(row)[0], ciZero) << "the tiles stay whole";
    }
    // A fresh frame removes the ring left around row 5 before the comparison picture is taken.
    renderer.Draw(buffer, board, cells, background);
    const QImage plain = buffer.copy();
    renderer.DrawSelection(buffer, -1);
    EXPECT_EQ(buffer, plain) << "no selection, no frame";
}

// Where ink differs from the bare background within a band of the cover.
QRect InkWithin(const QImage& cover, const QImage& field, const QRect& band)
{
    // Starts as a null rectangle. Uniting it with the first differing pixel gives that pixel
    // alone, and each further one widens it to the bounding box. With no difference it stays null,
    // which callers test with isEmpty.
    QRect ink;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            if (cover.pixel(x, y) != field.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// The cover is read from top to bottom in bands, each bounded by what was found above it: the
// word, the line on how to go on, the link, the keys. Expected sizes are loose, so small changes
// of layout pass.
TEST_F(RendererTest, PauseCoverShowsTheWordHowToGoOnTheLinkAndTheKeysOnly)
{
    // A full board, so that any row the cover failed to hide would be found by the last check on
    // the tiles.
    for (int r = 0; r < 6; ++r)
        SetRow(r, RowActive, 1 << r, 1);
    renderer.Draw(buffer, board, cells, background);
    renderer.DrawPauseCover(buffer, background);
    const QImage field = background.copy(0, 0, 578, 396);
    const QRect word = InkWithin(buffer, field, QRect(0, 100, 578, 110));
    ASSERT_FALSE(word.isEmpty()) << "the word is drawn";
    EXPECT_NEAR(word.center().x(), 289, 4) << "centred";
    EXPECT_GT(word.height(), 40) << "in large letters";
    EXPECT_LT(word.width(), 400);
    int paleCyan = 0;
    for (int y = word.top(); y <= word.bottom(); ++y)
        for (int x = word.left(); x <= word.right(); ++x)
            paleCyan += buffer.pixelColor(x, y) == QColor(0xCC, 0xFF, 0xFF);
    EXPECT_GT(paleCyan, 500) << "in pale cyan";
    EXPECT_TRUE(InkWithin(buffer, field, QRect(0, 0, 578, 100)).isEmpty()) << "nothing above the word";

    const QRect link = TBoardRenderer::NewGameLinkRect();
    EXPECT_GT(link.top(), word.bottom());
    EXPECT_LT(link.bottom(), 290);
    EXPECT_NEAR(link.center().x(), 289, 2);
    const QRect linkInk = InkWithin(buffer, field, link);
    EXPECT_GT(linkInk.width(), link.width() - 16) << "the link fills the place a click takes it";
    // The band takes the lines strictly between word and link: with a word ending at 200 and a
    // link starting at 240 it would be y = 201 to 239, 39 lines.
    const QRect goOn = InkWithin(buffer, field, QRect(0, word.bottom() + 1, 578, link.top() - word.bottom() - 1));
    EXPECT_GT(goOn.width(), 150) << "the line on how to go on";
    const QRect keys = InkWithin(buffer, field, QRect(0, link.bottom() + 1, 578, 396 - link.bottom() - 1));
    EXPECT_GT(keys.height(), 40) << "the lines of keys";
    EXPECT_LT(keys.bottom(), 392);
    EXPECT_EQ(TilesOfRow(0), std::vector<int>(8, -1)) << "no row shows through";

    QFont font(QStringLiteral("arial"));
    font.setPixelSize(72);
    font.setBold(true);
    // U+041F is the capital П that begins the Russian word. Size and weight are set as for the
    // large letters here, then for the small text below.
    EXPECT_TRUE(QFontMetrics(font).inFont(QChar(0x041F))) << "the font has the Cyrillic letters";
    font.setPixelSize(15);
    font.setBold(false);
    for (const char16_t c : {u'\u2191', u'\u2193', u'\u2026', u'\u2014'})
        EXPECT_TRUE(QFontMetrics(font).inFont(QChar(c))) << "and the arrows, the dots and the dash";
}

TEST_F(RendererTest, PauseCoverTextIsDrawnAtTheBuffersOwnResolution)
{
    const QImage background2 = LoadBitmapResource(QStringLiteral("IMGBACK"), 2);
    QImage sharp(578 * 2, 396 * 2, QImage::Format_RGB32);
    sharp.setDevicePixelRatio(2);
    // Neither buffer has had a frame drawn in it, so the cover must lay the whole background
    // itself and not count on Draw.
    renderer.DrawPauseCover(sharp, background2);
    renderer.DrawPauseCover(buffer, background);
    // scaled() defaults to the fast transformation, which repeats pixels without blending. A
    // smooth one would break the yardstick below.
    const QImage enlarged = buffer.scaled(sharp.size());
    // An enlarged 1x cover repeats every pixel in a 2 x 2 block; text drawn at 2x does not.
    int detailed = 0;
    // Given in device pixels: logical y = 290 to 389. The even origin and the steps of 2 keep each
    // 2 x 2 block on one logical pixel.
    const QRect keys(0, 290 * 2, 578 * 2, 100 * 2);
    for (int y = keys.top(); y < keys.bottom(); y += 2)
        for (int x = keys.left(); x < keys.right(); x += 2) {
            // A block counts once if any of its other three pixels differs from the top left one.
            const QRgb p = sharp.pixel(x, y);
            detailed += p != sharp.pixel(x + 1, y) || p != sharp.pixel(x, y + 1) || p != sharp.pixel(x + 1, y + 1);
        }
    int enlargedDetail = 0;
    for (int y = keys.top(); y < keys.bottom(); y += 2)
        for (int x = keys.left(); x < keys.right(); x += 2)
            enlargedDetail += enlarged.pixel(x, y) != enlarged.pixel(x + 1, y + 1);
    EXPECT_EQ(enlargedDetail, 0) << "the yardstick";
    EXPECT_GT(detailed, 2000) << "the key lines have detail finer than a logical pixel";
}

TEST_F(RendererTest, AWrongOneGetsItsTileOnlyWhenOneIsGivenAndOnlyInAnActiveRow)
{
    // Magenta matches none of the six images, so TilesOfRow reports this tile as -1.
    QImage wrong(50, 62, QImage::Format_RGB32);
    wrong.fill(Qt::magenta);
    // The value has bits 7 and 2 set, the target only bit 2. Bit 7 is therefore the wrong 1, shown
    // in column 0, and bit 2 a right one in column 5.
    SetRow(0, RowActive, 0b00000100, 0b10000100);
    SetRow(1, RowSolved, 0b00000100, 0b00000100);
    renderer.Draw(buffer, board, cells, background);
    const std::vector<int> plain = TilesOfRow(0);
    EXPECT_EQ(plain[0], ciOne) << "without the tile, a wrong 1 is any 1";
    renderer.Draw(buffer, board, cells, background, &wrong);
    EXPECT_EQ(buffer.copy(80, 396 - 65, 50, 62), wrong);
    std::vector<int> marked = TilesOfRow(0);
    // The marked tile was checked by itself above. Putting the plain index back lets one
    // comparison cover the other seven columns.
    marked[0] = plain[0];
    EXPECT_EQ(marked, plain) << "every other tile stays";
    EXPECT_EQ(TilesOfRow(1)[5], ciOneSolved);
    EXPECT_TRUE(WrongOne(board, 0, 7));
    EXPECT_FALSE(WrongOne(board, 0, 2)) << "a right 1";
    EXPECT_FALSE(WrongOne(board, 0, 6)) << "a 0";
    EXPECT_FALSE(WrongOne(board, 1, 2)) << "a solved row";
}

// The same board at a pixel ratio of 1 and of 2: the buffer holds the device's pixels, every position is logical.
class RendererAtRatio : public ::testing::TestWithParam<qreal> {
protected:
    // The cells and background come from the files drawn for this ratio, so at 2 nothing has to be
    // enlarged: the buffer is 1156 x 792 pixels.
    void SetUp() override
    {
        ratio = GetParam();
        const char* names[] = {"IMG0", "IMG0R", "IMG0A", "IMG1", "IMG1R", "IMGEMPTY"};
        for (int i = 0; i < 6; ++i)
            cells[i] = LoadBitmapResource(QString::fromLatin1(names[i]), ratio);
        background = LoadBitmapResource(QStringLiteral("IMGBACK"), ratio);
        buffer = QImage(qRound(578 * ratio), qRound(396 * ratio), QImage::Format_RGB32);
        buffer.setDevicePixelRatio(ratio);
    }

    void SetRow(int row, uint8_t kind, int32_t target, int32_t value)
    {
        board.RowKind[row] = kind;
        board.RowTarget[row] = target;
        NumberToBits(value, board.RowBits[row]);
    }
    // A logical rectangle in the buffer's device pixels.
    QRect Device(const QRect& logical) const
    {
        // The expected positions are written once in logical units: at 2, the frame rectangle 78,
        // 329, 425 x 66 of row 0 becomes 156, 658, 850 x 132.
        return QRect(qRound(logical.x() * ratio), qRound(logical.y() * ratio), qRound(logical.width() * ratio),
                     qRound(logical.height() * ratio));
    }
    int Count(const QRect& logical, QRgb colour) const
    {
        const QRect band = Device(logical);
        int n = 0;
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                n += buffer.pixel(x, y) == colour;
        return n;
    }

    qreal ratio = 1;
    TBoard board;
    TBoardRenderer renderer;
    TCellImages cells;
    QImage background;
    QImage buffer;
};

// One number as a target and as a value: white at the left, grey at the right, whichever was drawn first.
TEST_P(RendererAtRatio, ANumberKeepsItsColourAsTargetAndAsValue)
{
    const QRect targetBand(0, 396 - 65 + 15, 77, 36), valueBand(507, 396 - 65 + 15, 71, 36);
    const QRgb white = qRgb(255, 255, 255), grey = qRgb(128, 128, 128);
    // The order matters, as one renderer draws all four frames. 148 is first a value and then a
    // target, 3 is both at once after being a value, and 188 is a target first and a value last. A
    // picture kept by number alone would turn up in the wrong colour.
    const struct {
        int32_t target, value;
    } frames[] = {{188, 148}, {148, 3}, {3, 3}, {77, 188}};
    for (const auto& f : frames) {
        SCOPED_TRACE(std::to_string(f.target) + "/" + std::to_string(f.value));
        // An equal pair stands for a solved row, as target and value agree there.
        SetRow(0, f.target == f.value ? RowSolved : RowActive, f.target, f.value);
        renderer.Draw(buffer, board, cells, background);
        EXPECT_GT(Count(targetBand, white), 10);
        // Looks for the other side's colour as well, so a number drawn in both colours or in the
        // wrong one fails.
        EXPECT_EQ(Count(targetBand, grey), 0);
        EXPECT_GT(Count(valueBand, grey), 10);
        EXPECT_EQ(Count(valueBand, white), 0);
    }
}

TEST_P(RendererAtRatio, SelectionFrameRingsTheRowInLogicalPixels)
{
    const QColor paleCyan(0xCC, 0xFF, 0xFF);
    for (int r = 0; r < 6; ++r)
        SetRow(r, RowActive, 1 << r, 1);
    for (int row : {0, 5}) {
        SCOPED_TRACE(row);
        renderer.Draw(buffer, board, cells, background);
        const QImage plain = buffer.copy();
        renderer.DrawSelection(buffer, row);
        const QRect outer = Device(QRect(78, 396 - (row + 1) * 65 - 2, 425, 66));
        const QRect inner = Device(QRect(80, 396 - (row + 1) * 65, 421, 62));
        int ring = 0, changed = 0;
        for (int y = 0; y < buffer.height(); ++y)
            for (int x = 0; x < buffer.width(); ++x) {
                const QPoint p(x, y);
                if (outer.contains(p) && !inner.contains(p))
                    ring += buffer.pixelColor(p) == paleCyan;
                else
                    changed += buffer.pixel(p) != plain.pixel(p);
            }
        // The area of the outer rectangle less the inner one: 425 * 66 - 421 * 62 = 1948 pixels at
        // 1, and four times that, 7792, at 2.
        EXPECT_EQ(ring, outer.width() * outer.height() - inner.width() * inner.height()) << "the whole ring";
        EXPECT_EQ(changed, 0) << "and nothing else";
    }
}

TEST_P(RendererAtRatio, PauseWordIsCentredInItsBand)
{
    renderer.DrawPauseCover(buffer, background);
    // The word stands alone above the line that says how to go on (from y 212 down).
    QRect ink;
    // Stops before the next line of text, which would otherwise widen the box. The background is
    // larger than the buffer but shares its top left corner, so equal coordinates mean equal
    // places.
    for (int y = 0; y < qRound(212 * ratio); ++y)
        for (int x = 0; x < buffer.width(); ++x)
            if (buffer.pixel(x, y) != background.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty());
    // Sizes and tolerances grow with the ratio, so the same logical layout is demanded at both:
    // the centre is 289 at 1 and 578 at 2.
    EXPECT_NEAR(ink.center().x(), 289 * ratio, 4 * ratio);
    EXPECT_NEAR(ink.center().y(), 165 * ratio, 12 * ratio) << "the middle of its band, 120 to 210";
    EXPECT_NEAR(ink.height(), 65 * ratio, 4 * ratio) << "72 px letters, from the top of П to the tail of у";
    EXPECT_NEAR(ink.width(), 203 * ratio, 4 * ratio) << "in bold";
}

// Runs each TEST_P above once per ratio. Another ratio added here needs pictures of its own, since
// LoadBitmapResource picks the file by the rounded ratio.
INSTANTIATE_TEST_SUITE_P(Ratios, RendererAtRatio, ::testing::Values(1.0, 2.0));

} // namespace
