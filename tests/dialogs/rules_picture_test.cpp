// The rules picture: the shipped JPEG through Qt's plugin, and pictures of other sizes or damaged ones in the window.
#include "ui_help_form.h" // needed by the form header; the core library does not export it

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>

#include "app/help_form.h"

namespace {

const char* const ShippedPicture = ":/images/RULES.jpg";

// Four quadrants of plain colours, so a decoded picture shows both its colours and its orientation.
QImage Quadrants(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool right = x >= width / 2;
            const bool bottom = y >= height / 2;
            picture.setPixel(x, y, !bottom ? (right ? qRgb(255, 140, 0) : qRgb(60, 60, 60))
                                           : (right ? qRgb(0, 128, 128) : qRgb(255, 140, 0)));
        }
    return picture;
}

QByteArray Encode(const QImage& picture, const char* format = "jpeg")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(95);
    EXPECT_TRUE(writer.write(picture));
    return bytes;
}

bool Near(QRgb a, QRgb b, int tolerance = 16)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

QByteArray RandomBytes(unsigned seed, int size, bool startAsJpeg)
{
    std::mt19937 draw(seed);
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(draw() & 0xFF);
    if (startAsJpeg && size >= 2) {
        bytes[0] = '\xFF';
        bytes[1] = '\xD8';
    }
    return bytes;
}

QString WriteFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// The RGB bytes of a picture, row after row, for one checksum over all its pixels.
quint16 PixelChecksum(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    QByteArray bytes;
    for (int y = 0; y < rgb.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 3);
    return qChecksum(bytes);
}

// Each frame header of the JPEG: its marker's second byte and the number of components it declares.
std::vector<std::pair<uchar, int>> FrameHeaders(const QByteArray& bytes)
{
    std::vector<std::pair<uchar, int>> frames;
    for (qsizetype at = 2; at + 9 < bytes.size();) {
        if (static_cast<uchar>(bytes[at]) != 0xFF)
            break;
        const auto kind = static_cast<uchar>(bytes[at + 1]);
        if (kind >= 0xC0 && kind <= 0xCF && kind != 0xC4 && kind != 0xC8 && kind != 0xCC)
            frames.emplace_back(kind, static_cast<uchar>(bytes[at + 9]));
        if (kind == 0xDA)
            break; // the scan follows; headers end here
        at += 2 + (static_cast<uchar>(bytes[at + 2]) << 8) + static_cast<uchar>(bytes[at + 3]);
    }
    return frames;
}

// The shipped picture is a baseline JPEG of three components, read by Qt's own JPEG plugin, and decodes to
// exactly the pixels libjpeg gives it.
TEST(RulesPicture, TheShippedPictureIsABaselineJpegThatDecodesToItsPixels)
{
    QFile file(QString::fromLatin1(ShippedPicture));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the rules picture is missing from the resources";
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(FrameHeaders(bytes), (std::vector<std::pair<uchar, int>>{{0xC0, 3}}));
    QImageReader reader(QString::fromLatin1(ShippedPicture), "jpeg");
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    const QImage decoded = reader.read();
    ASSERT_FALSE(decoded.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(decoded.size(), QSize(150, 150));
    const struct {
        QPoint At;
        QRgb Colour;
    } samples[] = {
        {{0, 0}, 0x010510},     {{40, 40}, 0xd1d1d1},   {{110, 40}, 0xf9ac3a}, {{40, 110}, 0xfab033},
        {{110, 110}, 0xbbdceb}, {{75, 75}, 0x07070f},   {{149, 149}, 0x030710},
    };
    for (const auto& s : samples)
        EXPECT_EQ(decoded.pixel(s.At) & 0xFFFFFF, s.Colour) << s.At.x() << "," << s.At.y();
    EXPECT_EQ(PixelChecksum(decoded), 58142);
}

// The picture is read when the window is first shown, and not before.
TEST(RulesPicture, TheWindowShowsTheShippedPictureAtItsPlace)
{
    THelpForm form;
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.RulesPicture->pixmap().isNull()) << "a window not yet opened has read no picture";
    form.show();
    EXPECT_EQ(form.RulesPicture->pixmap().size(), QSize(150, 150));
    EXPECT_EQ(form.RulesPicture->geometry(), QRect(10, 10, 150, 150));
    EXPECT_EQ(PixelChecksum(form.RulesPicture->pixmap().toImage()), 58142);
}

// A sound picture of another size: the picture control takes the picture's size, drawn at its place.
TEST(RulesPicture, ThePictureControlTakesThePicturesSize)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    THelpForm form(nullptr, WriteFile(folder, QStringLiteral("rules.jpg"), Encode(Quadrants(120, 90))));
    form.show();
    EXPECT_EQ(form.RulesPicture->geometry(), QRect(10, 10, 120, 90));
    const QImage shot = form.grab().toImage();
    EXPECT_TRUE(Near(shot.pixel(10 + 30, 10 + 22), qRgb(60, 60, 60)));
    EXPECT_TRUE(Near(shot.pixel(10 + 90, 10 + 22), qRgb(255, 140, 0)));
    EXPECT_TRUE(Near(shot.pixel(10 + 90, 10 + 67), qRgb(0, 128, 128)));
}

// A picture that cannot be read as a JPEG leaves the window without it, and the window works as ever.
TEST(RulesPicture, AnUnreadablePictureLeavesTheWindowWithoutIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray sound = Encode(Quadrants(150, 150));
    QByteArray noStartMarker = sound;
    noStartMarker[1] = '\x00';
    const std::pair<std::string, QByteArray> cases[] = {
        {"empty", QByteArray()},
        {"start marker only", sound.left(2)},
        {"cut in the headers", sound.left(40)},
        {"no start marker", noStartMarker},
        {"random bytes", RandomBytes(4, 2000, false)},
        {"a PNG under the JPEG's name", Encode(Quadrants(150, 150), "png")},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        THelpForm form(nullptr, WriteFile(folder, QString::fromStdString(name) + ".jpg", bytes));
        EXPECT_TRUE(form.RulesPicture->pixmap().isNull());
        EXPECT_EQ(form.RulesLabel->geometry(), QRect(171, 6, 376, 206));
        form.ShowAndRaise();
        form.OKButtonClick();
        EXPECT_FALSE(form.isVisible());
    }
    THelpForm missing(nullptr, folder.filePath(QStringLiteral("absent.jpg")));
    EXPECT_TRUE(missing.RulesPicture->pixmap().isNull());
}

// Damage anywhere: every cut and many random byte changes of a sound file either decode or fail; none
// ends the program, and none gives a picture larger than the file says.
TEST(RulesPicture, NoDamageEndsTheProgram)
{
    // The plugin tells of each damaged file; thousands of such lines say nothing here.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio.jpeg=false"));
    const QByteArray sound = Encode(Quadrants(48, 40));
    const auto decode = [](QByteArray bytes) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        return QImageReader(&buffer, "jpeg").read();
    };
    for (qsizetype length = 0; length < sound.size(); length += 7) {
        const QImage decoded = decode(sound.left(length));
        EXPECT_TRUE(decoded.isNull() || decoded.size() == QSize(48, 40)) << "cut at " << length;
    }
    std::mt19937 draw(47);
    for (int trial = 0; trial < 1000; ++trial) {
        QByteArray damaged = sound;
        for (int change = 0; change < 1 + trial % 4; ++change)
            damaged[static_cast<qsizetype>(draw() % static_cast<unsigned>(damaged.size()))] =
                static_cast<char>(draw() & 0xFF);
        const QImage decoded = decode(damaged);
        EXPECT_LE(std::max(decoded.width(), decoded.height()), 65535) << "trial " << trial;
    }
    QLoggingCategory::setFilterRules(QString());
}

} // namespace
