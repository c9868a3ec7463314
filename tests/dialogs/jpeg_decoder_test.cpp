// JPEG decoding: sound pictures come out right, and damaged data of every kind fails without harm.
#include "ui_help_form.h" // needed by the form header; the core library does not export it

#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <random>
#include <string>

#include "app/help_form.h"
#include "app/jpeg_decoder.h"

namespace {

// Encodes a picture with libjpeg as a baseline JPEG: one component for grey, three for colour, four for CMYK.
QByteArray Encode(const QImage& picture, J_COLOR_SPACE space, int quality = 95)
{
    // Must agree with the bytes per pixel of the format chosen next, because libjpeg reads each
    // row as width times components bytes.
    const int components = space == JCS_GRAYSCALE ? 1 : space == JCS_CMYK ? 4 : 3;
    // For CMYK the four bytes of an RGBX pixel are passed on as if they were C, M, Y and K. The
    // colours come out meaningless, but the file has four components, which is what its test
    // needs.
    const QImage source = space == JCS_GRAYSCALE ? picture.convertToFormat(QImage::Format_Grayscale8)
                          : space == JCS_CMYK    ? picture.convertToFormat(QImage::Format_RGBX8888)
                                                 : picture.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error manager has to be in place before jpeg_create_compress, which may already report
    // through it. The standard one ends the program on a fatal error, so Encode is meant for valid
    // pictures only.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the output buffer itself and may replace it as it grows, so buffer and
    // size are final only after jpeg_finish_compress.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(source.width());
    info.image_height = static_cast<JDIMENSION>(source.height());
    info.input_components = components;
    info.in_color_space = space;
    // The defaults depend on in_color_space, so that is set first. The quality comes after them,
    // since the defaults would overwrite its tables.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Rows are fetched one by one because QImage pads each to a multiple of four bytes: at 37
        // pixels of RGB888 a row has 111 bytes of colour but takes 112. The cast is needed only
        // because libjpeg's row type is not const.
        JSAMPROW row = const_cast<uchar*>(source.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Copies the data, so the buffer can be freed next. jpeg_destroy_compress does not free it;
    // that is left to the caller.
    QByteArray bytes(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    return bytes;
}

// Four quadrants of plain colours, so the decoded picture shows both its colours and its orientation.
QImage Quadrants(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Integer halves: at 37 by 19 the right side starts at x = 18 and the bottom at y = 9.
            // Grey stands only at the top left and teal only at the bottom right, so a mirrored or
            // upside-down picture shows the wrong colour there.
            const bool right = x >= width / 2;
            const bool bottom = y >= height / 2;
            picture.setPixel(x, y, !bottom ? (right ? qRgb(255, 140, 0) : qRgb(60, 60, 60))
                                           : (right ? qRgb(0, 128, 128) : qRgb(255, 140, 0)));
        }
    return picture;
}

// Compares channel by channel, since JPEG is lossy and even a plain area may come back a few steps
// off.
bool Near(QRgb a, QRgb b, int tolerance = 10)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The bytes of a sound colour JPEG of the rules picture's size.
QByteArray SoundJpeg() { return Encode(Quadrants(150, 150), JCS_RGB); }

// Offset of the first marker of the given kind (0xFF, kind), or -1.
qsizetype MarkerAt(const QByteArray& bytes, unsigned char kind)
{
    return bytes.indexOf(QByteArray("\xFF", 1) + static_cast<char>(kind));
}

// The same JPEG, its frame header claiming another size.
QByteArray WithSize(QByteArray bytes, int width, int height)
{
    // After the two marker bytes come two of length and one of precision, so the height is at
    // offset 5 and the width at 7, high byte first: 60000 is 0xEA60 and is stored as EA, 60. The
    // bytes must contain a baseline frame header, as those from Encode do. The array is taken by
    // value, so the caller's picture stays intact.
    const qsizetype frame = MarkerAt(bytes, 0xC0);
    bytes[frame + 5] = static_cast<char>(height >> 8);
    bytes[frame + 6] = static_cast<char>(height & 0xFF);
    bytes[frame + 7] = static_cast<char>(width >> 8);
    bytes[frame + 8] = static_cast<char>(width & 0xFF);
    return bytes;
}

QByteArray RandomBytes(unsigned seed, int size, bool startAsJpeg)
{
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 draw(seed);
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(draw() & 0xFF);
    // A start marker needs two bytes; a shorter array stays purely random.
    if (startAsJpeg && size >= 2) {
        bytes[0] = '\xFF';
        bytes[1] = '\xD8';
    }
    return bytes;
}

TEST(DecodeJpeg, SoundPicturesComeOutWithTheirSizeColoursAndOrientation)
{
    struct Case {
        std::string Name;
        QByteArray Bytes;
        QSize Size;
        // A one-component file is expected to stay 8-bit grey and not be widened to RGB.
        QImage::Format Format;
    };
    const QImage picture = Quadrants(150, 150);
    const Case cases[] = {
        {"colour", Encode(picture, JCS_RGB), {150, 150}, QImage::Format_RGB888},
        {"grey", Encode(picture, JCS_GRAYSCALE), {150, 150}, QImage::Format_Grayscale8},
        {"odd size", Encode(Quadrants(37, 19), JCS_RGB), {37, 19}, QImage::Format_RGB888},
        {"bytes after the end marker", Encode(picture, JCS_RGB) + QByteArray(100, 'x'), {150, 150},
         QImage::Format_RGB888},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::optional<QImage> decoded = DecodeJpeg(c.Bytes);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(decoded->size(), c.Size);
        EXPECT_EQ(decoded->format(), c.Format);
        // The source goes through the same format, so the grey case is compared with grey values
        // and not with the original colours.
        const QImage source = Quadrants(c.Size.width(), c.Size.height()).convertToFormat(c.Format);
        // The middle of each quadrant, away from the edges where compression blurs neighbouring
        // colours. At 37 by 19 these are (9, 4), (27, 4), (9, 14) and (27, 14).
        for (const QPoint at : {QPoint(c.Size.width() / 4, c.Size.height() / 4),
                                QPoint(c.Size.width() * 3 / 4, c.Size.height() / 4),
                                QPoint(c.Size.width() / 4, c.Size.height() * 3 / 4),
                                QPoint(c.Size.width() * 3 / 4, c.Size.height() * 3 / 4)})
            EXPECT_TRUE(Near(decoded->pixel(at), source.pixel(at), 16)) << at.x() << "," << at.y();
    }
}

TEST(DecodeJpeg, DamagedDataGivesNoPicture)
{
    const QByteArray sound = SoundJpeg();
    const qsizetype scan = MarkerAt(sound, 0xDA);
    // The cuts below are computed from this offset and would not fall where their names say if the
    // marker were not found.
    ASSERT_GT(scan, 0);
    QByteArray notJpeg = sound;
    notJpeg[1] = '\x00';
    QByteArray unknownFrame = sound;
    unknownFrame[MarkerAt(sound, 0xC0) + 1] = '\xCF'; // a lossless arithmetic frame, which is not decoded
    // The cuts move from the headers into the picture data: scan + 2 keeps the scan marker but
    // nothing after it, and the midpoint of scan and size falls inside the data. Dropping the last
    // two bytes removes just the end marker, and even that must give no picture.
    const std::pair<std::string, QByteArray> cases[] = {
        {"empty", QByteArray()},
        {"start marker only", sound.left(2)},
        {"cut in the headers", sound.left(scan / 2)},
        {"cut at the scan", sound.left(scan + 2)},
        {"cut halfway through the picture", sound.left((scan + sound.size()) / 2)},
        {"end marker missing", sound.left(sound.size() - 2)},
        {"no start marker", notJpeg},
        {"unsupported frame", unknownFrame},
        {"absurd width", WithSize(sound, 60000, 150)},
        {"absurd height", WithSize(sound, 150, MaxJpegSide + 1)},
        {"zero height", WithSize(sound, 150, 0)},
        {"four-component CMYK", Encode(Quadrants(16, 16), JCS_CMYK)},
        {"random bytes", RandomBytes(1, 4096, false)},
        {"random bytes after a start marker", RandomBytes(2, 4096, true)},
        {"one random byte", RandomBytes(3, 1, false)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(DecodeJpeg(bytes).has_value());
    }
}

// Damage anywhere: every cut and many random byte changes of a sound file either decode to its size or
// fail; none ends the program.
TEST(DecodeJpeg, NoDamageEndsTheProgram)
{
    // A small picture at lower quality keeps the file short, which matters because the loop below
    // decodes it once for each possible length.
    const QByteArray sound = Encode(Quadrants(48, 40), JCS_RGB, 75);
    // Stops one byte short of the full size, so each piece tried is really cut, from the empty one
    // up to the one lacking its last byte.
    for (qsizetype length = 0; length < sound.size(); ++length) {
        const std::optional<QImage> decoded = DecodeJpeg(sound.left(length));
        EXPECT_FALSE(decoded.has_value()) << "cut at " << length;
    }
    std::mt19937 draw(47);
    for (int trial = 0; trial < 2000; ++trial) {
        QByteArray damaged = sound;
        // One to four changes in turn: trial 0 makes one, trial 3 four, trial 4 one again. In each
        // assignment C++17 evaluates the right side first, so the value is drawn before the
        // position and the sequence does not depend on the compiler.
        for (int change = 0; change < 1 + trial % 4; ++change)
            damaged[static_cast<qsizetype>(draw() % static_cast<unsigned>(damaged.size()))] =
                static_cast<char>(draw() & 0xFF);
        const std::optional<QImage> decoded = DecodeJpeg(damaged);
        // Either outcome is accepted. A changed byte may fall in the frame header and alter the
        // size, so a decoded picture is held only to the MaxJpegSide limit and not to 48 by 40.
        if (decoded) {
            EXPECT_LE(std::max(decoded->width(), decoded->height()), MaxJpegSide) << "trial " << trial;
        }
    }
}

// The picture the game ships decodes to the size its window lays out for it.
TEST(RulesPicture, TheShippedPictureDecodesAndShowsInTheWindow)
{
    QFile file(QStringLiteral(":/images/RULES.jpg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the rules picture is missing from the resources";
    const std::optional<QImage> decoded = DecodeJpeg(file.readAll());
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->size(), QSize(150, 150));
    EXPECT_EQ(decoded->format(), QImage::Format_RGB888);
    THelpForm form;
    // This checks the window's own loading of the picture, separately from the direct decoding
    // above.
    EXPECT_EQ(form.Image1->pixmap().size(), QSize(150, 150));
    EXPECT_EQ(form.Image1->geometry(), QRect(10, 10, 150, 150));
}

// A picture that cannot be read leaves the window without it, and the window works as ever.
TEST(RulesPicture, AnUnreadablePictureLeavesTheWindowWithoutIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray sound = SoundJpeg();
    const std::pair<std::string, QByteArray> cases[] = {
        {"truncated", sound.left(sound.size() / 2)},
        {"empty", QByteArray()},
        {"random bytes", RandomBytes(4, 2000, true)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const QString path = folder.filePath(QString::fromStdString(name) + ".jpg");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing writes out what is still buffered, so the form, which is given the path next,
        // finds the whole content.
        file.close();
        THelpForm form(nullptr, path);
        EXPECT_TRUE(form.Image1->pixmap().isNull());
        // The text keeps its place to the right of the empty picture area and does not move into
        // it.
        EXPECT_EQ(form.Label1->geometry(), QRect(171, 6, 376, 206));
        form.ShowAndRaise();
        form.OKButtonClick();
        EXPECT_FALSE(form.isVisible());
    }
    // A file that does not exist must have the same effect as one that cannot be decoded.
    THelpForm missing(nullptr, folder.filePath(QStringLiteral("absent.jpg")));
    EXPECT_TRUE(missing.Image1->pixmap().isNull());
}

// A sound picture of another size: the picture control takes the picture's size, drawn at its place.
TEST(RulesPicture, ThePictureControlTakesThePicturesSize)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("rules.jpg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The sides differ from each other and from the usual 150, so neither a fixed size nor swapped
    // sides could pass.
    file.write(Encode(Quadrants(120, 90), JCS_RGB));
    file.close();
    THelpForm form(nullptr, path);
    EXPECT_EQ(form.Image1->geometry(), QRect(10, 10, 120, 90));
    const QImage shot = form.grab().toImage();
    // The window is grabbed whole, so the picture's offset of 10 is added to each point. Points 30
    // and 90 are a quarter and three quarters of the width 120, and 22 and 67 the same of the
    // height 90, so each lies well inside one quadrant.
    EXPECT_TRUE(Near(shot.pixel(10 + 30, 10 + 22), qRgb(60, 60, 60), 16));
    EXPECT_TRUE(Near(shot.pixel(10 + 90, 10 + 22), qRgb(255, 140, 0), 16));
    EXPECT_TRUE(Near(shot.pixel(10 + 90, 10 + 67), qRgb(0, 128, 128), 16));
}

} // namespace
