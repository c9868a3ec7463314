// The colour measures: sRGB decoding, the simulation matrices, CIELAB and CIEDE2000, luminance.
#include "tests/support/colour_vision.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

using TMatrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes (2009), severity 1.0, on linear RGB.
constexpr TMatrix Protan{{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
// In these matrices each row sums to 1 but for rounding, so a grey, with three equal channels,
// stays the same grey.
constexpr TMatrix Deutan{{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr TMatrix Tritan{{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};
// Linear sRGB to XYZ, and the D65 white.
constexpr TMatrix ToXyz{{{0.4124564, 0.3575761, 0.1804375}, {0.2126729, 0.7151522, 0.0721750}, {0.0193339, 0.1191920, 0.9503041}}};
// These are the row sums of ToXyz, so RGB white divides out to 1, 1, 1 and comes out as L = 100, a
// = b = 0.
constexpr std::array<double, 3> White{0.95047, 1.0, 1.08883};

// Takes a channel of 0 to 255 and gives 0 to 1. Channel 10 is 0.0392 and takes the straight part,
// giving about 0.0030; channel 11 is 0.0431 and takes the power curve.
double Linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::array<double, 3> Times(const TMatrix& m, const std::array<double, 3>& v)
{
    std::array<double, 3> r{};
    for (int i = 0; i < 3; ++i)
        r[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    return r;
}

// The straight part replaces the cube root near black, where that grows too steep. At t = 0 it
// gives 16/116, which makes L exactly 0 in SeenAs.
double LabF(double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; }

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// The angle in degrees from 0 up to 360: b = -1, a = 0 gives -90 from atan2, returned as 270. A
// grey has no hue and gets 0, which DeltaE2000 relies on.
double Hue(double b, double a)
{
    if (a == 0 && b == 0)
        return 0;
    const double h = Degrees(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
}

} // namespace

TLab SeenAs(QRgb colour, TVision vision)
{
    std::array<double, 3> rgb{Linear(qRed(colour)), Linear(qGreen(colour)), Linear(qBlue(colour))};
    if (vision != TVision::Normal) {
        rgb = Times(vision == TVision::Protan ? Protan : vision == TVision::Deutan ? Deutan : Tritan, rgb);
        // The matrices can leave the range of a screen colour: pure blue seen as protan has red
        // -0.204868, pure green 1.052583.
        for (double& c : rgb)
            c = std::clamp(c, 0.0, 1.0);
    }
    const std::array<double, 3> xyz = Times(ToXyz, rgb);
    const double fx = LabF(xyz[0] / White[0]), fy = LabF(xyz[1] / White[1]), fz = LabF(xyz[2] / White[2]);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double DeltaE2000(const TLab& x, const TLab& y)
{
    const double c1 = std::hypot(x.a, x.b), c2 = std::hypot(y.a, y.b);
    const double cMean7 = std::pow((c1 + c2) / 2, 7);
    // Stretches the a axis by up to half for colours near grey, and hardly at all for strong ones.
    // Two greys give 0 / 25^7, so nothing is divided by zero.
    const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * x.a, a2 = (1 + g) * y.a;
    const double cp1 = std::hypot(a1, x.b), cp2 = std::hypot(a2, y.b);
    const double hp1 = Hue(x.b, a1), hp2 = Hue(y.b, a2);
    const double dL = y.L - x.L, dC = cp2 - cp1;
    double dh = 0;
    // Takes the shorter way round the circle: hues 350 and 10 differ by -340, which becomes 20.
    // With a grey on either side the hue difference stays 0.
    if (cp1 * cp2 != 0) {
        dh = hp2 - hp1;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(Radians(dh / 2));
    const double lMean = (x.L + y.L) / 2, cpMean = (cp1 + cp2) / 2;
    double hMean = hp1 + hp2;
    // The mean lies on the shorter arc: 300 and 20 sum to 320 and give 340, while 350 and 20 sum
    // to 370 and give 5. When one colour is grey its hue is 0, so the plain sum is already the
    // other's hue.
    if (cp1 * cp2 != 0) {
        if (std::abs(hp1 - hp2) <= 180)
            hMean = (hp1 + hp2) / 2;
        else
            hMean = hp1 + hp2 < 360 ? (hp1 + hp2 + 360) / 2 : (hp1 + hp2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(Radians(hMean - 30)) + 0.24 * std::cos(Radians(2 * hMean)) +
                     0.32 * std::cos(Radians(3 * hMean + 6)) - 0.20 * std::cos(Radians(4 * hMean - 63));
    // The rotation is strongest around a mean hue of 275, the blues, and fades quickly on both
    // sides. It feeds rT, which ties the chroma and hue differences together in the last term.
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double cpMean7 = std::pow(cpMean, 7);
    const double rC = 2 * std::sqrt(cpMean7 / (cpMean7 + std::pow(25.0, 7)));
    const double sL = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
    const double sC = 1 + 0.045 * cpMean;
    const double sH = 1 + 0.015 * cpMean * t;
    const double rT = -std::sin(Radians(2 * dTheta)) * rC;
    return std::sqrt(std::pow(dL / sL, 2) + std::pow(dC / sC, 2) + std::pow(dH / sH, 2) + rT * (dC / sC) * (dH / sH));
}

double RelativeLuminance(QRgb colour)
{
    return 0.2126 * Linear(qRed(colour)) + 0.7152 * Linear(qGreen(colour)) + 0.0722 * Linear(qBlue(colour));
}

// The order of the colours does not matter, as the lighter one is always put on top. Black and
// white give 1.05 / 0.05 = 21, equal colours 1; the 0.05 also keeps the divisor above zero.
double ContrastRatio(QRgb x, QRgb y)
{
    const double lx = RelativeLuminance(x), ly = RelativeLuminance(y);
    return (std::max(lx, ly) + 0.05) / (std::min(lx, ly) + 0.05);
}

QRgb MedianColour(const std::vector<QRgb>& pixels)
{
    // This 0 is fully transparent black, so it differs from a median that is really black, which
    // qRgb makes opaque.
    if (pixels.empty())
        return 0;
    std::array<std::vector<int>, 3> channels;
    for (const QRgb p : pixels) {
        channels[0].push_back(qRed(p));
        channels[1].push_back(qGreen(p));
        channels[2].push_back(qBlue(p));
    }
    // Channels are taken separately, so the result may be a colour no pixel has: one pure red, one
    // pure green and one pure blue pixel give black. For an even count the upper of the two middle
    // values is taken, index 2 of 4.
    std::array<int, 3> median{};
    for (int i = 0; i < 3; ++i) {
        auto middle = channels[i].begin() + static_cast<std::ptrdiff_t>(channels[i].size() / 2);
        std::nth_element(channels[i].begin(), middle, channels[i].end());
        median[i] = *middle;
    }
    return qRgb(median[0], median[1], median[2]);
}

QRgb MedianColour(const QImage& image, const QRect& area)
{
    std::vector<QRgb> pixels;
    // Clipping keeps pixel() within the image. QRect's bottom and right are the last row and
    // column inside, hence <= in the loops; an area wholly outside leaves no pixels and gives 0.
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            pixels.push_back(image.pixel(x, y));
    return MedianColour(pixels);
}

QString VisionName(TVision vision)
{
    switch (vision) {
    case TVision::Deutan:
        return QStringLiteral("deutan");
    case TVision::Protan:
        return QStringLiteral("protan");
    case TVision::Tritan:
        return QStringLiteral("tritan");
    case TVision::Normal:
        break;
    }
    return QStringLiteral("normal");
}
