// The looks' own pictures: each of the standard one's size and format, at 1x, 2x and 3x, and drawn anew.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "view/look.h"

namespace {

QImage Picture(const QString& file) { return QImage(QStringLiteral(":/images/") + file).convertToFormat(QImage::Format_RGB32); }

// Averages the absolute difference over the three colour channels, so the result runs from 0 to
// 255: black against white gives 255. It walks the size of a and reads b at the same spots, so
// both must have the same size.
double MeanDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qRed(a.pixel(x, y)) - qRed(b.pixel(x, y))) + std::abs(qGreen(a.pixel(x, y)) - qGreen(b.pixel(x, y))) +
                   std::abs(qBlue(a.pixel(x, y)) - qBlue(b.pixel(x, y)));
    return sum / (3.0 * a.width() * a.height());
}

TEST(LookPictures, EachIsAStandardPicturesTwinAtEveryScale)
{
    QStringList stems;
    for (const char* tile : LookTiles)
        stems << QString::fromLatin1(tile);
    stems << QStringLiteral("IMGBACK");
    int twins = 0;
    for (const TLook look : AllLooks)
        for (const QString& stem : stems) {
            const QString file = LookPicture(stem + QStringLiteral(".bmp"), look);
            // A look with no picture of its own for a stem must get the standard file name back
            // unchanged.
            if (look == TLook::Standard || !HasOwnPicture(look, stem)) {
                EXPECT_EQ(file, stem + QStringLiteral(".bmp"));
                continue;
            }
            ++twins;
            SCOPED_TRACE(file.toStdString());
            const QImage standard = Picture(stem + QStringLiteral(".bmp"));
            const QImage own = Picture(file);
            ASSERT_EQ(own.size(), standard.size());
            EXPECT_GT(MeanDifference(own, standard), 10) << "drawn in the look's own colours";
            QFile bitmap(QStringLiteral(":/images/") + file);
            ASSERT_TRUE(bitmap.open(QIODevice::ReadOnly));
            // The 14-byte file header and the 40-byte info header of a BMP make 54 bytes; the bits
            // per pixel stand at offset 28, low byte first.
            const QByteArray header = bitmap.read(54);
            EXPECT_TRUE(header.startsWith("BM"));
            EXPECT_EQ(static_cast<unsigned char>(header.at(28)), 24) << "24 bits a pixel, as the standard ones";
            for (const int scale : {2, 3}) {
                const QString variant = file.chopped(4) + QStringLiteral("@%1x.png").arg(scale);
                const QImage finer = Picture(variant);
                ASSERT_EQ(finer.size(), standard.size() * scale) << variant.toStdString();
                const QImage down = finer.scaled(own.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                EXPECT_LT(MeanDifference(down, own), 6) << variant.toStdString() << " is the same picture drawn finer";
            }
        }
    // Seven tiles in each of two looks and one IMGBACK make 15. Without this count, a picture no
    // longer reported as a look's own would just be skipped above.
    EXPECT_EQ(twins, 2 * 7 + 1) << "the tiles in both looks, and the high-contrast field";
}

} // namespace
