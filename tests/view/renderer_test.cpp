// The board renderer: which tile stands where, where the numbers stand, and the empty board.
#include <gtest/gtest.h>

#include <QFontInfo>

#include "app/main_form.h"
#include "engine/board.h"
#include "view/board_renderer.h"

namespace {

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetBoardState();
        const char* names[] = {"IMG0", "IMG0R", "IMG0A", "IMG1", "IMG1R", "IMGEMPTY"};
        for (int i = 0; i < 6; ++i)
            cells[i] = LoadBitmapResource(QString::fromLatin1(names[i]));
        background = LoadBitmapResource(QStringLiteral("IMGBACK"));
        ASSERT_FALSE(background.isNull());
        buffer = QImage(578, 396, QImage::Format_RGB32);
    }
    void TearDown() override { ResetBoardState(); }

    void SetRow(int row, uint8_t kind, int32_t target, int32_t value)
    {
        RowKind[row] = kind;
        RowTarget[row] = target;
        NumberToBits(value, RowBits[row]);
    }

    // The tiles of a row, leftmost first, recognised by exact comparison with the six images.
    std::vector<int> TilesOfRow(int row)
    {
        std::vector<int> found;
        const int top = 396 - (row + 1) * 65;
        for (int k = 0; k < 8; ++k) {
            const QImage tile = buffer.copy(80 + k * 53, top, 50, 62);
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
        const int top = 396 - (row + 1) * 65 + 15;
        for (int y = top; y < top + 36; ++y)
            for (int x = x0; x < x1; ++x) {
                const QColor c = buffer.pixelColor(x, y);
                const bool neutral = std::abs(c.red() - c.blue()) < 12 && std::abs(c.green() - c.blue()) < 12;
                if (neutral && (white ? c.red() > 200 : (c.red() > 90 && c.red() < 170)))
                    return true;
            }
        return false;
    }

    TBoardRenderer renderer;
    TCellImages cells;
    QImage background;
    QImage buffer;
};

TEST_F(RendererTest, EmptyBoardShowsTheBackgroundAlone)
{
    renderer.Draw(buffer, cells, background);
    EXPECT_EQ(buffer, background.copy(0, 0, 578, 396));
    EXPECT_EQ(CellWidth, 50);
    EXPECT_EQ(CellHeight, 62);
}

TEST_F(RendererTest, TileKindsPerColumn)
{
    struct Case {
        uint8_t kind;
        int32_t target, value;
        std::vector<int> tiles;
    };
    const Case cases[] = {
        {RowActive, 37, 0, {ciZero, ciZero, ciZero, ciZero, ciZero, ciZero, ciZero, ciZero}},
        {RowActive, 37, 36, {ciZero, ciZero, ciOne, ciZeroActive, ciZeroActive, ciOne, ciZeroActive, ciZeroActive}},
        {RowSolved, 13, 13, {ciEmpty, ciEmpty, ciEmpty, ciEmpty, ciOneSolved, ciOneSolved, ciZeroSolved, ciOneSolved}},
        {RowSolved, 128, 128, {ciOneSolved, ciZeroSolved, ciZeroSolved, ciZeroSolved, ciZeroSolved, ciZeroSolved, ciZeroSolved, ciZeroSolved}},
        {RowSolved, 254, 254, {ciOneSolved, ciOneSolved, ciOneSolved, ciOneSolved, ciOneSolved, ciOneSolved, ciOneSolved, ciZeroSolved}},
    };
    for (const Case& c : cases) {
        SetRow(0, c.kind, c.target, c.value);
        renderer.Draw(buffer, cells, background);
        EXPECT_EQ(TilesOfRow(0), c.tiles) << c.target << "/" << c.value;
    }
}

TEST_F(RendererTest, NumbersStandAtTheirEdges)
{
    SetRow(0, RowActive, 37, 36);
    SetRow(1, RowActive, 200, 0);
    renderer.Draw(buffer, cells, background);
    EXPECT_TRUE(InkIn(0, 40, 77, true)) << "the target ends at x = 77";
    EXPECT_FALSE(InkIn(0, 77, 80, true));
    EXPECT_TRUE(InkIn(0, 507, 578, false)) << "the current value starts at x = 507";
    EXPECT_FALSE(InkIn(0, 500, 507, false));
    EXPECT_TRUE(InkIn(1, 20, 77, true));
    EXPECT_FALSE(InkIn(1, 500, 578, false)) << "a value of 0 is not shown";
}

TEST_F(RendererTest, TheTargetIsWhiteAndTheValueGrey)
{
    // Pixels of exactly this colour in a band; the bold strokes are that colour in their middle.
    const auto count = [this](QRect band, QRgb colour) {
        int n = 0;
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                n += buffer.pixel(x, y) == colour;
        return n;
    };
    const QRect targetBand(0, 396 - 65 + 15, 77, 36), valueBand(507, 396 - 65 + 15, 71, 36);
    const QRgb white = qRgb(255, 255, 255), grey = qRgb(128, 128, 128);
    renderer.Draw(buffer, cells, background);
    ASSERT_EQ(count(targetBand, white) + count(valueBand, grey), 0) << "the background has neither colour";
    SetRow(0, RowActive, 188, 148);
    renderer.Draw(buffer, cells, background);
    EXPECT_GT(count(targetBand, white), 30);
    EXPECT_GT(count(valueBand, grey), 30);
}

TEST_F(RendererTest, SixRowsReachTheTopAndNothingAboveAGap)
{
    for (int r = 0; r < 6; ++r)
        SetRow(r, RowActive, 1 << r, 0);
    renderer.Draw(buffer, cells, background);
    EXPECT_EQ(buffer.copy(80, 6, 50, 62), cells[ciZero]);
    RowKind[2] = RowEmpty;
    renderer.Draw(buffer, cells, background);
    EXPECT_EQ(TilesOfRow(1)[0], ciZero);
    EXPECT_EQ(TilesOfRow(3)[0], -1) << "rows above the first empty one are not drawn";
}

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

} // namespace
