// Pictures read ahead on a thread: the same pictures as read where they are wanted, and nothing else changes.
#include <gtest/gtest.h>

#include "ui/picture_prefetch.h"
#include "ui/scaled_pictures.h"

namespace {

// Compares pictures taken from TPicturePrefetch with the same ones read directly by LoadPicture. A
// prefetch is built from a list of names and one ratio; a request that matches both may be served
// from what was read ahead, and other requests must still give the right picture. The last name
// has no picture behind it, which the first test relies on when it looks at the end of its list.
const QStringList Files{QStringLiteral("IMG0.bmp"), QStringLiteral("IMGBACK.bmp"), QStringLiteral("TOP.bmp"),
                        QStringLiteral("NOSUCH.bmp")};

TEST(PicturePrefetch, GivesThePicturesAsTheyAreReadAtEachRatio)
{
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE("ratio " + std::to_string(ratio));
        std::vector<QImage> plain;
        for (const QString& file : Files)
            plain.push_back(LoadPicture(file, ratio));
        const TPicturePrefetch prefetch(Files, ratio);
        // Out of the thread's order: a picture not yet read is waited for.
        for (int k = static_cast<int>(Files.size()) - 1; k >= 0; --k) {
            const QImage ahead = prefetch.Picture(Files[k], ratio);
            EXPECT_EQ(ahead, plain[k]) << Files[k].toStdString();
            // Equality of images compares their size, format and pixels but not their pixel ratio,
            // so the ratio is checked separately.
            EXPECT_DOUBLE_EQ(ahead.devicePixelRatio(), plain[k].devicePixelRatio());
        }
        EXPECT_TRUE(plain.back().isNull()) << "a missing picture stays missing";
        EXPECT_EQ(prefetch.Picture(Files[0], ratio), plain[0]) << "taken twice, it is read again";
    }
}

TEST(PicturePrefetch, OtherRatiosOtherPicturesAndOwnDecodersAreReadAsUsual)
{
    const TPicturePrefetch prefetch({QStringLiteral("IMG0.bmp")}, 1);
    EXPECT_EQ(prefetch.Picture(QStringLiteral("IMG0.bmp"), 2).size(), QSize(100, 124)) << "the 2x variant";
    EXPECT_EQ(prefetch.Picture(QStringLiteral("IMG1.bmp"), 1).size(), QSize(50, 62));
    // A caller's own decoder must run even while the same picture at the same ratio has been read
    // ahead: the 3 x 3 result shows that its image was used.
    int decoded = 0;
    const QImage own = LoadPicture(QStringLiteral("IMG0.bmp"), 1, [&decoded](const QString&) {
        ++decoded;
        return QImage(3, 3, QImage::Format_RGB32);
    });
    EXPECT_EQ(decoded, 1);
    EXPECT_EQ(own.size(), QSize(3, 3));
    EXPECT_EQ(LoadPicture(QStringLiteral("IMG0.bmp"), 1), ReadPictureFile(QStringLiteral(":/images/IMG0.bmp")))
        << "still there for Qt's own readers";
}

TEST(PicturePrefetch, EndsWithPicturesNobodyTookAndLeavesLaterReadsAlone)
{
    { const TPicturePrefetch prefetch(Files, 1); }
    // By now the first prefetch has been destroyed with none of its pictures taken.
    const TPicturePrefetch second({QStringLiteral("TOP.bmp")}, 1);
    EXPECT_EQ(second.Picture(QStringLiteral("TOP.bmp"), 1).size(), QSize(580, 45));
}

} // namespace
