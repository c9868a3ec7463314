// Choosing a picture's variant for a pixel ratio, its name, and fitting it to ratios between the variants.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QWidget>

#include "ui/scaled_pictures.h"

namespace {

// Follows a picture from a pixel ratio to the image shown. PictureScaleFor picks the variant,
// PictureVariantPath names its file, and LoadPicture reads it, falls back when it is missing and
// fits it to the ratio; LoadIcon and ShowPicturesWhenShown are checked on top of that. The
// expected sizes come from the built-in pictures, such as IMG0 with 50 x 62 logical pixels. A
// ratio a hair above 1 still counts as 1, and one above 3 stays with the largest variant.
TEST(ScaledPictures, TheNextLargerVariantServesEachRatio)
{
    const struct {
        qreal ratio;
        int scale;
    } cases[] = {{0.5, 1}, {1, 1}, {1.0000001, 1}, {1.25, 2}, {1.5, 2}, {1.75, 2}, {2, 2},
                 {2.25, 3}, {3, 3}, {4, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(PictureScaleFor(c.ratio), c.scale) << c.ratio;
}

TEST(ScaledPictures, VariantsGoByQtsNames)
{
    // Scale 1 leaves the path as it is. Larger scales put the mark before the extension and turn a
    // bitmap's extension, in either case, into png, while jpg and png stay. The dot in the folder
    // name of the last path must not be taken for the start of an extension.
    const struct {
        const char* path;
        int scale;
        const char* variant;
    } cases[] = {
        {":/images/IMG0.bmp", 1, ":/images/IMG0.bmp"},   {":/images/IMG0.bmp", 2, ":/images/IMG0@2x.png"},
        {":/images/TOP.BMP", 3, ":/images/TOP@3x.png"},  {":/images/RULES.jpg", 2, ":/images/RULES@2x.jpg"},
        {":/images/ICON48.png", 3, ":/images/ICON48@3x.png"}, {"/a.b/picture", 2, "/a.b/picture@2x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PictureVariantPath(QString::fromLatin1(c.path), c.scale).toStdString(), c.variant);
}

// Between variants the larger one is scaled down to the ratio's own size and drawn at its logical size.
TEST(ScaledPictures, LoadingFitsTheVariantToTheRatio)
{
    // Halves round up: at 1.25 the size 50 x 62 becomes 62.5 x 77.5 and so 63 x 78.
    const struct {
        qreal ratio;
        QSize device;
    } cases[] = {{1, {50, 62}}, {1.25, {63, 78}}, {1.5, {75, 93}}, {1.75, {88, 109}}, {2, {100, 124}},
                 {2.5, {125, 155}}, {3, {150, 186}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        const QImage image = LoadPicture(QStringLiteral("IMG0.bmp"), c.ratio);
        EXPECT_EQ(image.size(), c.device);
        EXPECT_DOUBLE_EQ(image.devicePixelRatio(), c.ratio);
        // The rounding to whole device pixels shows here: 63 / 1.25 is 50.4, not 50, hence the
        // tolerance of half a pixel.
        EXPECT_NEAR(image.deviceIndependentSize().width(), 50, 0.5);
        EXPECT_NEAR(image.deviceIndependentSize().height(), 62, 0.5);
    }
    EXPECT_EQ(LoadPicture(QStringLiteral("IMG0.bmp"), 2), QImage(QStringLiteral(":/images/IMG0@2x.png")))
        << "a whole ratio takes its variant untouched";
    EXPECT_EQ(LoadPicture(QStringLiteral("IMG0.bmp"), 1), QImage(QStringLiteral(":/images/IMG0.bmp")));
}

// Between variants the picture is the larger one made smaller, smoothly: neither the smaller one enlarged
// nor the larger one thinned out pixel by pixel.
TEST(ScaledPictures, AFractionalRatioSmoothlyShrinksTheLargerVariant)
{
    // Images of different formats compare as unequal even with the same colours, so both sides are
    // brought to one format first.
    const auto pixels = [](const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); };
    const struct {
        qreal ratio;
        const char* name;
        const char* larger;
        const char* smaller;
    } cases[] = {{1.5, "IMG1.bmp", "IMG1@2x.png", "IMG1.bmp"},
                 {1.25, "TOP.bmp", "TOP@2x.png", "TOP.bmp"},
                 {2.5, "IMG1.bmp", "IMG1@3x.png", "IMG1@2x.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        const QImage loaded = pixels(LoadPicture(QString::fromLatin1(c.name), c.ratio));
        const QSize size = loaded.size();
        const QImage larger(QStringLiteral(":/images/") + QLatin1String(c.larger));
        const QImage smaller(QStringLiteral(":/images/") + QLatin1String(c.smaller));
        // The expected image is scaled to the size LoadPicture gave, so this test judges only the
        // way of scaling; the sizes are checked in the test before.
        EXPECT_EQ(loaded, pixels(larger.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        EXPECT_NE(loaded, pixels(smaller.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        EXPECT_NE(loaded, pixels(larger.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    }
}

// A picture of the caller's own without larger variants, or an unreadable one, still gives what exists.
TEST(ScaledPictures, MissingVariantsFallBackToTheSmallerOnes)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QImage plain(10, 8, QImage::Format_RGB32);
    plain.fill(Qt::red);
    ASSERT_TRUE(plain.save(folder.filePath(QStringLiteral("only.png"))));
    // The folder holds no @2x file, so the 10 x 8 picture is enlarged to the full 20 x 16 rather
    // than returned at its own size.
    const QImage fitted = LoadPicture(folder.filePath(QStringLiteral("only.png")), 2);
    EXPECT_EQ(fitted.size(), QSize(20, 16));
    EXPECT_DOUBLE_EQ(fitted.devicePixelRatio(), 2);
    // A picture of one colour keeps that colour however it is enlarged, so this pixel does not
    // depend on the scaling method.
    EXPECT_EQ(fitted.pixel(10, 8), QColor(Qt::red).rgb());
    EXPECT_TRUE(LoadPicture(folder.filePath(QStringLiteral("absent.png")), 2).isNull());
    // A decoder that fails for the plain picture as well leaves nothing to fall back to, and the
    // result is null.
    EXPECT_TRUE(LoadPicture(QStringLiteral("IMG0.bmp"), 2, [](const QString&) { return QImage(); }).isNull());
    // This decoder refuses any path with the mark of a larger variant and reads the others, so 50
    // x 62 is read and doubled.
    const QImage fromPlain = LoadPicture(QStringLiteral("IMG0.bmp"), 2, [](const QString& path) {
        return path.contains(QLatin1Char('@')) ? QImage() : QImage(path);
    });
    EXPECT_EQ(fromPlain.size(), QSize(100, 124)) << "an unreadable 2x variant gives way to the 1x picture";
}

TEST(ScaledPictures, AnIconHoldsThePlainPictureAndTheScreensVariant)
{
    const auto pixels = [](const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); };
    for (const qreal ratio : {2.0, 3.0}) {
        SCOPED_TRACE(ratio);
        const QIcon icon = LoadIcon({QStringLiteral("ICON48.png")}, ratio);
        // One entry is the plain 48 x 48 picture, the other the variant for the screen's ratio.
        EXPECT_EQ(icon.availableSizes().size(), 2);
        const QPixmap shown = icon.pixmap(QSize(48, 48), ratio);
        // 96 x 96 device pixels at 2 and 144 x 144 at 3.
        EXPECT_EQ(shown.size(), QSize(48, 48) * ratio);
        EXPECT_EQ(pixels(shown.toImage()), pixels(LoadPicture(QStringLiteral("ICON48.png"), ratio)));
        EXPECT_EQ(pixels(icon.pixmap(QSize(48, 48), 1).toImage()),
                  pixels(QImage(QStringLiteral(":/images/ICON48.png"))));
    }
    const QIcon plain = LoadIcon({QStringLiteral("ICON48.png")}, 1);
    // At a ratio of 1 the plain picture is also the screen's variant, and it must not be added
    // twice.
    EXPECT_EQ(plain.availableSizes(), QList<QSize>{QSize(48, 48)});
}

// A window's pictures wait for it to be shown, once: Qt's own early polish of a new window does not count.
TEST(ScaledPictures, AWindowsPicturesAreShownWhenItIsFirstShown)
{
    QWidget window;
    int shown = 0;
    ShowPicturesWhenShown(window, [&shown] { ++shown; });
    // Both ways an early polish can arrive are tried: through the event queue here, and by a
    // direct request on the next line.
    QCoreApplication::processEvents();
    window.ensurePolished();
    EXPECT_EQ(shown, 0);
    window.show();
    // No events are processed in between, so the callback has to run within show() itself.
    EXPECT_EQ(shown, 1);
    window.hide();
    window.show();
    EXPECT_EQ(shown, 1);

    QWidget open;
    open.show();
    int early = 0;
    ShowPicturesWhenShown(open, [&early] { ++early; });
    EXPECT_EQ(early, 1) << "a window open already shows them at once";
}

} // namespace
