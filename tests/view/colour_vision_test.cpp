// The instruments the looks are judged by, against published figures: CIEDE2000 on Sharma, Wu and Dalal's test
// pairs, the contrast ratios WCAG names, and the simulated difference the standard look's ones were reported at.
#include <gtest/gtest.h>

#include "tests/support/colour_vision.h"

namespace {

TEST(ColourVision, DeltaE2000MatchesSharmasTestPairs)
{
    const struct {
        TLab x, y;
        double delta;
    } pairs[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{50, 2.5, 0}, {50, 0, -2.5}, 4.3065},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
        {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
    };
    for (const auto& p : pairs) {
        EXPECT_NEAR(DeltaE2000(p.x, p.y), p.delta, 1e-4);
        EXPECT_NEAR(DeltaE2000(p.y, p.x), p.delta, 1e-4) << "symmetric";
    }
}

TEST(ColourVision, ContrastRatiosAreWcags)
{
    EXPECT_NEAR(ContrastRatio(qRgb(255, 255, 255), qRgb(0, 0, 0)), 21, 1e-9);
    EXPECT_NEAR(ContrastRatio(qRgb(0x76, 0x76, 0x76), qRgb(255, 255, 255)), 4.54, 0.01);
    EXPECT_NEAR(ContrastRatio(qRgb(0x59, 0x59, 0x59), qRgb(255, 255, 255)), 7.0, 0.01);
    EXPECT_DOUBLE_EQ(ContrastRatio(qRgb(10, 200, 30), qRgb(10, 200, 30)), 1);
}

// A deutan eye at full severity loses the difference between the standard look's active and solved ones: the
// figure the fault was reported with.
TEST(ColourVision, TheStandardOnesMeetForADeutanAsReported)
{
    const QRgb active = qRgb(249, 176, 52), solved = qRgb(157, 214, 85);
    EXPECT_NEAR(DeltaE2000(SeenAs(active, TVision::Deutan), SeenAs(solved, TVision::Deutan)), 4.3, 0.05);
    EXPECT_GT(DeltaE2000(SeenAs(active, TVision::Normal), SeenAs(solved, TVision::Normal)), 30);
}

TEST(ColourVision, TheMedianIsTakenChannelByChannel)
{
    EXPECT_EQ(MedianColour({qRgb(0, 9, 1), qRgb(5, 1, 2), qRgb(9, 5, 3)}), qRgb(5, 5, 2));
    QImage image(4, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(1, 1, 1));
    image.setPixel(1, 0, qRgb(7, 7, 7));
    image.setPixel(2, 0, qRgb(7, 7, 7));
    image.setPixel(3, 0, qRgb(200, 0, 0));
    EXPECT_EQ(MedianColour(image, QRect(0, 0, 3, 1)), qRgb(7, 7, 7));
}

} // namespace
