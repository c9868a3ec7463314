// Checks the shipped pictures: sizes, file headers and the colours and layout the game relies on.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// The channels are signed ints, so near() can subtract them in either order without wrapping. The
// tables fill the struct by position: red, green, blue.
struct Rgb {
    int r, g, b;
};

// The path names a picture compiled into the program as a Qt resource, so the tests read what the
// binary carries and not a file on disk.
QString resource(const char *name)
{
    return QStringLiteral(":/images/") + QLatin1String(name);
}

// A picture that is missing or can't be decoded comes back as a null image, so a test has to check
// isNull() or the size before it asks for pixels.
QImage load(const char *name)
{
    return QImage(resource(name));
}

// Gives the undecoded file for the header tests. A file that won't open gives an empty array,
// which those tests catch by asserting the size before they index into it.
QByteArray bytes(const char *name)
{
    QFile file(resource(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Starts at the highest byte and shifts down to the first: the bytes 18 00 (hex) give 0, then
// 0x18, which is 24. There is no range check here, so the caller must know that offset + size lies
// within the data, and size may be at most 4.
unsigned littleEndian(const QByteArray &data, int offset, int size)
{
    unsigned value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(data.at(offset + i));
    return value;
}

// Each channel is held to the tolerance by itself, ends included, and alpha is ignored: 80,80,80
// with a tolerance of 25 takes every channel from 55 to 105.
bool near(QRgb pixel, Rgb c, int tolerance)
{
    return std::abs(qRed(pixel) - c.r) <= tolerance && std::abs(qGreen(pixel) - c.g) <= tolerance &&
           std::abs(qBlue(pixel) - c.b) <= tolerance;
}

::testing::AssertionResult colourNear(const QImage &image, int x, int y, Rgb c, int tolerance)
{
    // The point must lie inside the image, so callers settle the size or at least that the image
    // loaded before they come here.
    const QRgb p = image.pixel(x, y);
    if (near(p, c, tolerance))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is " << qRed(p) << "," << qGreen(p)
                                         << "," << qBlue(p) << ", wanted " << c.r << "," << c.g << "," << c.b
                                         << " within " << tolerance;
}

// Exact, unlike near(): a single step in one channel already fails. Alpha plays no part.
bool pureBlack(QRgb p)
{
    return qRed(p) == 0 && qGreen(p) == 0 && qBlue(p) == 0;
}

// The size is that of the 1x picture; the variants test multiplies it by the scale.
struct SizeCase {
    const char *file;
    int width, height;
};

// Three tests walk this table. A picture added here must therefore also ship its @2x and @3x
// variants, and one ending in .bmp must be an uncompressed 24-bit bitmap.
const SizeCase kPictures[] = {
    {"IMG0.bmp", 50, 62},     {"IMG0A.bmp", 50, 62},    {"IMG1.bmp", 50, 62},       {"IMGEMPTY.bmp", 50, 62},
    {"IMG0R.bmp", 50, 62},    {"IMG1R.bmp", 50, 62},    {"IMGBACK.bmp", 589, 408},  {"TOP.bmp", 580, 45},
    {"BOTTOM.bmp", 580, 69},  {"HELPBTN.bmp", 26, 26},  {"SCOREBTN.bmp", 26, 26},   {"RESULT.bmp", 300, 169},
    {"RECORDS.bmp", 269, 319}, {"RULES.jpg", 150, 150}, {"ICON16.png", 16, 16},     {"ICON48.png", 48, 48},
    {"RESULT_EN.bmp", 300, 169},
};

TEST(Pictures, EachLoadsAtItsSize)
{
    for (const SizeCase &c : kPictures) {
        SCOPED_TRACE(c.file);
        const QImage image = load(c.file);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), c.width);
        EXPECT_EQ(image.height(), c.height);
    }
}

// The names Qt gives the larger variants: "IMG0.bmp" at 2 is "IMG0@2x.png"; the JPEG stays a JPEG.
QString variantName(const char *file, int scale)
{
    const QString name = QString::fromLatin1(file);
    // The last dot splits the name, so "RULES.jpg" at 3 becomes "RULES", "@3x" and ".jpg". The
    // name must contain a dot.
    const qsizetype dot = name.lastIndexOf('.');
    const QString suffix = name.mid(dot) == ".bmp" ? QStringLiteral(".png") : name.mid(dot);
    return name.left(dot) + QStringLiteral("@%1x").arg(scale) + suffix;
}

// Each variant is the same picture drawn finer: its exact size, and brought down to 1x it differs from
// the 1x one by no more than the edges drawn at another resolution (a shifted or mis-drawn part shows).
TEST(Pictures, VariantsAtTwoAndThreeAreTheSamePictureDrawnFiner)
{
    for (const SizeCase &c : kPictures) {
        // Both pictures are brought to one format with alpha, so the same four channels can be
        // compared whatever the file type held.
        const QImage base = load(c.file).convertToFormat(QImage::Format_ARGB32);
        for (int scale : {2, 3}) {
            const QString name = variantName(c.file, scale);
            SCOPED_TRACE(name.toStdString());
            const QImage variant = QImage(QStringLiteral(":/images/") + name).convertToFormat(QImage::Format_ARGB32);
            ASSERT_FALSE(variant.isNull());
            EXPECT_EQ(variant.size(), QSize(c.width * scale, c.height * scale));
            // Ignoring the aspect ratio makes the result exactly as large as the base, so the
            // loops below stay inside both images even if the size check above has failed. Smooth
            // scaling blends neighbouring pixels instead of picking one of them.
            const QImage down = variant.scaled(base.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            double difference = 0;
            for (int y = 0; y < base.height(); ++y)
                for (int x = 0; x < base.width(); ++x) {
                    const QRgb a = base.pixel(x, y), b = down.pixel(x, y);
                    difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                                  std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
                }
            // The 4.0 stands for the four channels summed above. A 50 x 62 tile has 12400 channel
            // values, so its summed difference must stay below 74400.
            EXPECT_LT(difference / (4.0 * base.width() * base.height()), 6.0) << "mean difference per channel";
        }
    }
}

TEST(Pictures, BitmapsAreUncompressed24Bit)
{
    for (const SizeCase &c : kPictures) {
        if (!QString(c.file).endsWith(".bmp"))
            continue;
        SCOPED_TRACE(c.file);
        const QByteArray data = bytes(c.file);
        // A BMP file header of 14 bytes and an info header of 40 make 54. Asserting this first
        // keeps the header reads below, the last of which ends at byte 33, inside the data.
        ASSERT_GE(data.size(), 54);
        EXPECT_EQ(data.left(2), QByteArray("BM"));
        EXPECT_EQ(littleEndian(data, 28, 2), 24u) << "bits per pixel";
        EXPECT_EQ(littleEndian(data, 30, 4), 0u) << "compression must be BI_RGB";
        // Rows are padded to 4 bytes; a short file means the padding was got wrong.
        const unsigned rowBytes = (static_cast<unsigned>(c.width) * 3 + 3) & ~3u;
        // The field at offset 10 says where the pixels start. A tile 50 wide needs 150 bytes a
        // row, padded to 152, so its 62 rows take 9424 bytes after that point. Extra bytes at the
        // end are accepted.
        EXPECT_GE(static_cast<unsigned>(data.size()),
                  littleEndian(data, 10, 4) + rowBytes * static_cast<unsigned>(c.height));
    }
}

TEST(Pictures, RulesIsBaselineColourJpeg)
{
    const QByteArray data = bytes("RULES.jpg");
    ASSERT_GE(data.size(), 4);
    ASSERT_EQ(static_cast<unsigned char>(data[0]), 0xFF);
    ASSERT_EQ(static_cast<unsigned char>(data[1]), 0xD8);
    // Walk the markers up to the first frame header.
    int frame = 0, components = 0;
    // Each segment is FF, a marker and a two-byte length, high byte first. The bound keeps all
    // four bytes readable. If the walk ends without a frame header, frame stays 0 and the check
    // after the loop fails.
    for (int i = 2; i + 4 <= data.size() && static_cast<unsigned char>(data[i]) == 0xFF;) {
        const int marker = static_cast<unsigned char>(data[i + 1]);
        const int length = (static_cast<unsigned char>(data[i + 2]) << 8) | static_cast<unsigned char>(data[i + 3]);
        // C0 to CF are the frame headers, except C4 (Huffman tables), C8 (reserved) and CC
        // (arithmetic coding conditioning), which share the range and must be stepped over.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            frame = marker;
            // The component count follows the marker (2 bytes), length (2), precision (1), height
            // (2) and width (2), hence offset 9.
            components = i + 9 < data.size() ? static_cast<unsigned char>(data[i + 9]) : 0;
            break;
        }
        // The length counts its own two bytes but not the marker's two, so a segment at 2 with
        // length 16 leads to the next at 20.
        i += 2 + length;
    }
    EXPECT_EQ(frame, 0xC0) << "baseline frame expected";
    EXPECT_EQ(components, 3);
}

// ---- tiles ---------------------------------------------------------------------------------------

struct TileCase {
    const char *file;
    Rgb face;
    char digit; // 0 when the tile is blank
    // Not used for the blank tile, whose digit of 0 makes the digit test skip it.
    Rgb ink;
};

// Ink and face must differ by more than the tolerances of the digit test, or the face would count
// as ink: for IMG0.bmp ink starts at 208 - 40 = 168, well above the face's 80.
const TileCase kTiles[] = {
    {"IMG0.bmp", {80, 80, 80}, '0', {208, 208, 208}},
    {"IMG0A.bmp", {40, 121, 147}, '0', {255, 255, 255}},
    {"IMG1.bmp", {249, 176, 52}, '1', {0, 0, 0}},
    {"IMGEMPTY.bmp", {62, 109, 161}, 0, {0, 0, 0}},
    {"IMG0R.bmp", {157, 214, 85}, '0', {0, 0, 0}},
    {"IMG1R.bmp", {157, 214, 85}, '1', {0, 0, 0}},
};

TEST(Tiles, FaceColourInsideBlackOutsideTheCorners)
{
    for (const TileCase &c : kTiles) {
        SCOPED_TRACE(c.file);
        const QImage image = load(c.file);
        ASSERT_EQ(image.size(), QSize(50, 62));
        // Columns 8 and 41 mirror each other in a 50 px tile, and both lie outside the columns 10
        // to 39 where the digit is looked for.
        EXPECT_TRUE(colourNear(image, 8, 31, c.face, 25));
        EXPECT_TRUE(colourNear(image, 41, 31, c.face, 25));
        for (const QPoint corner : {QPoint(0, 0), QPoint(49, 0), QPoint(0, 61), QPoint(49, 61)})
            EXPECT_TRUE(pureBlack(image.pixel(corner))) << "corner " << corner.x() << "," << corner.y();
        // The rounding must not eat into the edges' middles.
        EXPECT_FALSE(pureBlack(image.pixel(25, 0)));
        EXPECT_FALSE(pureBlack(image.pixel(0, 31)));
    }
}

TEST(Tiles, DigitIsDrawnCentredAndIsTheRightOne)
{
    for (const TileCase &c : kTiles) {
        if (!c.digit)
            continue;
        SCOPED_TRACE(c.file);
        const QImage image = load(c.file);
        ASSERT_EQ(image.size(), QSize(50, 62));
        int count = 0;
        double sumX = 0, sumY = 0;
        // This window leaves out the rim but keeps the tile's own centre: columns 10 to 39 and
        // rows 10 to 51 have their middle at 24.5 and 30.5, the values expected below.
        for (int y = 10; y < 52; ++y) {
            for (int x = 10; x < 40; ++x) {
                if (near(image.pixel(x, y), c.ink, 40)) {
                    ++count;
                    sumX += x;
                    sumY += y;
                }
            }
        }
        // Must stop the test here, because the centroid divides by count.
        ASSERT_GE(count, 60) << "too little ink for a digit";
        EXPECT_NEAR(sumX / count, 24.5, 3.0);
        EXPECT_NEAR(sumY / count, 30.5, 3.0);
        // Across the middle row a 0 has ink at its sides and a hole in the centre; a 1 the other way round.
        const bool zero = c.digit == '0';
        // Columns 18 and 31 mirror each other and 25 is the middle, so a 0 and a 1 swapped between
        // files fail all three checks.
        EXPECT_EQ(near(image.pixel(18, 31), c.ink, 60), zero);
        EXPECT_EQ(near(image.pixel(31, 31), c.ink, 60), zero);
        EXPECT_EQ(near(image.pixel(25, 31), c.ink, 60), !zero);
    }
}

TEST(Tiles, EmptyTileMiddleIsPlain)
{
    const QImage image = load("IMGEMPTY.bmp");
    ASSERT_EQ(image.size(), QSize(50, 62));
    // ASSERT ends the test at the first odd pixel, so a wrong picture doesn't print a failure for
    // each of the 510 pixels in the band.
    for (int y = 24; y <= 38; ++y)
        for (int x = 8; x <= 41; ++x)
            ASSERT_TRUE(colourNear(image, x, y, {62, 109, 161}, 8));
}

// ---- board background and column strips ----------------------------------------------------------

TEST(Board, BackgroundIsDimDigitsOverNavy)
{
    const QImage image = load("IMGBACK.bmp");
    ASSERT_FALSE(image.isNull());
    double r = 0, g = 0, b = 0;
    int brightest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            r += qRed(p);
            g += qGreen(p);
            b += qBlue(p);
            // Only blue is followed, the strongest channel of the expected average. The floor of
            // 60 is more than twice the mean blue of 26.
            brightest = std::max(brightest, qBlue(p));
        }
    }
    const double n = double(image.width()) * image.height();
    EXPECT_NEAR(r / n, 7, 2.5);
    EXPECT_NEAR(g / n, 16, 2.5);
    EXPECT_NEAR(b / n, 26, 2.5);
    // A flat fill of the right average is not the picture: the digits stand out of it.
    EXPECT_GE(brightest, 60);
}

// Columns start at x = 80 and are 50 px wide with 3 px between them; 24.5 is the middle of pixels
// 0 to 49. Column 0 is centred at 104.5 and column 7 at 475.5.
double columnCentre(int k)
{
    return 80 + 53 * k + 24.5;
}

// Centroid of the pixels brighter than a threshold within one board column and a band of rows.
bool inkCentroid(const QImage &image, int k, int top, int bottom, int threshold, double &cx, int &count)
{
    // Rows run from top up to but not including bottom, and a pixel must be strictly brighter than
    // the threshold. With no such pixel cx is 0 and the result false, so cx means something only
    // when the call returns true.
    count = 0;
    double sum = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 80 + 53 * k; x < 80 + 53 * k + 50; ++x) {
            if (qGray(image.pixel(x, y)) > threshold) {
                ++count;
                sum += x;
            }
        }
    }
    cx = count ? sum / count : 0;
    return count > 0;
}

// The row ranges exclude their bottom row, as inkCentroid() does, so a heading ending at 37 and
// values starting at 37 don't overlap.
struct StripCase {
    const char *file;
    int headingTop, headingBottom; // rows holding the 2ⁿ headings
    int valueTop, valueBottom;     // rows holding the place values, none if equal
};

const StripCase kStrips[] = {
    {"TOP.bmp", 0, 45, 0, 0},
    {"BOTTOM.bmp", 0, 37, 37, 69},
};

TEST(Board, HeadingsSitOverTheirColumns)
{
    for (const StripCase &c : kStrips) {
        SCOPED_TRACE(c.file);
        const QImage image = load(c.file);
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(pureBlack(image.pixel(40, image.height() / 2))) << "the area left of the columns is black";
        for (int k = 0; k < 8; ++k) {
            SCOPED_TRACE(k);
            double cx = 0;
            int count = 0;
            // White headings: only they pass the high threshold, the dividers and values are dimmer.
            ASSERT_TRUE(inkCentroid(image, k, c.headingTop, c.headingBottom, 200, cx, count));
            EXPECT_GE(count, 40);
            EXPECT_NEAR(cx, columnCentre(k), 3.0);
            if (c.valueTop == c.valueBottom)
                continue;
            // Grey values: bright enough to see, never as bright as the headings.
            ASSERT_TRUE(inkCentroid(image, k, c.valueTop, c.valueBottom, 100, cx, count));
            EXPECT_GE(count, 15);
            EXPECT_NEAR(cx, columnCentre(k), 3.0);
            int white = 0;
            // The return value isn't needed, as finding no pixel is the wanted outcome.
            inkCentroid(image, k, c.valueTop, c.valueBottom, 200, cx, white);
            EXPECT_EQ(white, 0);
        }
        // More ink in the wide 128 than in the single-digit values shows they go 128 … 1 left to right.
        if (c.valueTop != c.valueBottom) {
            // Column 0 is the leftmost. Were the values in reverse order, first would be the
            // smaller count and the check would fail.
            double cx = 0;
            int first = 0, last = 0;
            inkCentroid(image, 0, c.valueTop, c.valueBottom, 100, cx, first);
            inkCentroid(image, 7, c.valueTop, c.valueBottom, 100, cx, last);
            EXPECT_GT(first, 2 * last);
        }
    }
}

// ---- buttons, end-of-game and records pictures ---------------------------------------------------

TEST(Buttons, DiscOnBlackWithItsEmblem)
{
    const QImage help = load("HELPBTN.bmp");
    const QImage score = load("SCOREBTN.bmp");
    ASSERT_FALSE(help.isNull());
    ASSERT_FALSE(score.isNull());
    for (const QImage *image : {&help, &score}) {
        for (const QPoint corner : {QPoint(0, 0), QPoint(25, 0), QPoint(0, 25), QPoint(25, 25)})
            EXPECT_TRUE(pureBlack(image->pixel(corner)));
    }

    // Takes any test on a pixel, so one loop serves all three colours. The thresholds below are
    // out of 26 x 26 = 676 pixels.
    auto count = [](const QImage &image, auto &&test) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += test(image.pixel(x, y)) ? 1 : 0;
        return n;
    };
    // Blue has to lead red clearly, which keeps the white rim and emblem out of this count; gold
    // does the same by capping blue.
    auto blue = [](QRgb p) { return qBlue(p) > 120 && qBlue(p) > qRed(p) + 60; };
    auto white = [](QRgb p) { return qRed(p) > 230 && qGreen(p) > 230 && qBlue(p) > 230; };
    auto gold = [](QRgb p) { return qRed(p) > 200 && qGreen(p) > 130 && qBlue(p) < 100; };
    EXPECT_GE(count(help, blue), 150);
    EXPECT_GE(count(help, white), 60); // rim and question mark
    EXPECT_TRUE(white(help.pixel(13, 1))) << "white rim at the top";
    EXPECT_GE(count(score, gold), 80);
    EXPECT_TRUE(gold(score.pixel(13, 13))) << "star in the middle";
    EXPECT_GE(count(score, white), 60);
}

// The Russian picture and its English twin alike.
TEST(Result, HeadingAboveAPlainScoreBand)
{
    for (const char *name : {"RESULT.bmp", "RESULT_EN.bmp"}) {
        SCOPED_TRACE(name);
        const QImage image = load(name);
        ASSERT_EQ(image.size(), QSize(300, 169));
        // Row 113 is the middle of the band of rows 89 to 137. The band is compared with this
        // pixel and not with a fixed colour, so the navy may vary a little but must be even.
        const QRgb field = image.pixel(150, 113);
        EXPECT_LT(qGray(field), 40) << "dark field";
        EXPECT_GT(qBlue(field), qRed(field)) << "navy, not grey";
        for (int y = 89; y <= 137; ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_TRUE(colourNear(image, x, y, {qRed(field), qGreen(field), qBlue(field)}, 6));

        int heading = 0, digits = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (y >= 15 && y < 85 && qRed(p) > 230 && qGreen(p) > 230 && qBlue(p) > 230)
                    ++heading;
                // Counts only above row 15 and from row 142 down, clear of heading and band. Red
                // must be under half of green, which shuts out white and grey.
                if ((y < 15 || y >= 142) && qGreen(p) > 60 && qBlue(p) > 60 && qRed(p) * 2 < qGreen(p))
                    ++digits;
            }
        }
        EXPECT_GE(heading, 600) << "large white heading in the upper middle";
        EXPECT_GE(digits, 100) << "cyan digits around it";
    }
}

TEST(Records, PlainGradientFromPaleCyanDownToTeal)
{
    const QImage image = load("RECORDS.bmp");
    ASSERT_EQ(image.size(), QSize(269, 319));
    EXPECT_TRUE(colourNear(image, 134, 0, {0xCC, 0xFF, 0xFF}, 3));
    const QRgb bottom = image.pixel(134, 318);
    EXPECT_LT(qGreen(bottom), 200);
    EXPECT_GT(qGreen(bottom), qRed(bottom) + 20) << "teal keeps green and blue above red";
    EXPECT_GT(qBlue(bottom), qRed(bottom) + 20);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb left = image.pixel(0, y);
        // The comparison is exact: left edge, middle and right edge must hold the same value in
        // each row.
        ASSERT_EQ(left, image.pixel(image.width() - 1, y)) << "row " << y << " is not plain";
        ASSERT_EQ(left, image.pixel(image.width() / 2, y)) << "row " << y << " is not plain";
        if (y > 0) {
            // Equal neighbours are allowed, and needed: 319 rows can't each have their own green
            // out of 256 levels.
            ASSERT_LE(qGreen(left), qGreen(image.pixel(0, y - 1))) << "row " << y << " gets lighter";
        }
    }
}

// ---- pictures made of four cells -----------------------------------------------------------------

struct CellSample {
    int x, y;
    Rgb colour;
};

struct BlockCase {
    const char *file;
    int tolerance;
    std::vector<CellSample> samples; // one point on each cell's face, away from its digit
};

const Rgb kGrey{80, 80, 80}, kOrange{249, 176, 52}, kTeal{40, 121, 147};

// The RULES.jpg points are the cell origins plus (8, 31), the same face point the single tiles are
// tested at: 23 + 8 = 31 and 11 + 31 = 42.
const BlockCase kBlocks[] = {
    // Cells of the board's size, 3 px apart, centred in the picture.
    {"RULES.jpg", 30, {{31, 42, kGrey}, {84, 42, kOrange}, {31, 107, kOrange}, {84, 107, kTeal}}},
    {"ICON48.png", 30, {{5, 12, kGrey}, {29, 12, kOrange}, {5, 36, kOrange}, {29, 36, kGrey}}},
    {"ICON16.png", 30, {{1, 3, kGrey}, {10, 3, kOrange}, {1, 12, kOrange}, {10, 12, kGrey}}},
};

TEST(Blocks, FourCellsInTheirColours)
{
    for (const BlockCase &c : kBlocks) {
        SCOPED_TRACE(c.file);
        const QImage image = load(c.file);
        ASSERT_FALSE(image.isNull());
        for (const CellSample &s : c.samples) {
            EXPECT_TRUE(colourNear(image, s.x, s.y, s.colour, c.tolerance));
            // colourNear() ignores alpha, so a transparent pixel of the right colour would pass
            // without this.
            EXPECT_EQ(qAlpha(image.pixel(s.x, s.y)), 255);
        }
    }
}

TEST(Blocks, RulesCellsShowTheirDigits)
{
    const QImage image = load("RULES.jpg");
    ASSERT_EQ(image.size(), QSize(150, 150));
    // Cell origins as laid out in the picture; digit strokes sampled like the single tiles.
    struct {
        // The second origin follows from the first by cell size plus gap: 23 + 50 + 3 = 76 across
        // and 11 + 62 + 3 = 76 down.
        int x, y;
        char digit;
        Rgb ink;
    } const cells[] = {{23, 11, '0', {208, 208, 208}}, {76, 11, '1', {0, 0, 0}},
                       {23, 76, '1', {0, 0, 0}},       {76, 76, '0', {255, 255, 255}}};
    for (const auto &cell : cells) {
        // Packs the origin into one number for the failure message: 23076 is the cell at (23, 76).
        SCOPED_TRACE(cell.x * 1000 + cell.y);
        const bool zero = cell.digit == '0';
        // One side stroke and the centre are enough to tell the digits apart: a 0 has ink only at
        // the first point, a 1 only at the second.
        EXPECT_EQ(near(image.pixel(cell.x + 17, cell.y + 31), cell.ink, 70), zero);
        EXPECT_EQ(near(image.pixel(cell.x + 25, cell.y + 31), cell.ink, 70), !zero);
    }
    // The background between the cells and the frame is dark.
    EXPECT_LT(qGray(image.pixel(5, 140)), 70);
}

} // namespace
