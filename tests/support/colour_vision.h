// Measures of colour as eyes see it, for the tests of the looks: colour vision deficiency simulated with the
// physiologically based model of Machado, Oliveira and Fernandes (2009) at full severity on linear sRGB, the
// CIEDE2000 difference, WCAG 2.1 contrast ratios, and the median colour of a patch of pixels.
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QString>
#include <vector>

enum class TVision { Normal, Deutan, Protan, Tritan };

struct TLab {
    double L, a, b;
};

// The colour as the vision sees it, in CIELAB (D65).
TLab SeenAs(QRgb colour, TVision vision);
// CIEDE2000 with kL = kC = kH = 1.
double DeltaE2000(const TLab& x, const TLab& y);
// WCAG 2.1 relative luminance, and the contrast ratio of two colours (1 to 21).
double RelativeLuminance(QRgb colour);
double ContrastRatio(QRgb x, QRgb y);
// The median of each channel over the pixels of the image inside the rectangle (device pixels), or of the pixels.
QRgb MedianColour(const QImage& image, const QRect& area);
QRgb MedianColour(const std::vector<QRgb>& pixels);
QString VisionName(TVision vision);
