// Draws every picture the game ships and writes them into the folder given on the command line.
#include "writers.h"

#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <numbers>
#include <vector>

#include "view/board_renderer.h"
#include "view/look.h"

namespace {

// Board column geometry shared with the game: tiles 50 wide, 3 px apart, the first at x = 80.
constexpr int kColumns = 8;
constexpr int kTileW = 50;
constexpr int kTileH = 62;
constexpr int kFirstColumnX = FirstColumnLeft;
constexpr int kColumnPitch = kTileW + BoardGap;

// Our own generator rather than <random>: the distributions there differ between libraries,
// and the pictures must come out byte-identical everywhere.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t state_;
};

QFont exactFont(const QString &family, int pixelSize, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setStyleStrategy(QFont::PreferAntialias);
    // A silent fallback would change every picture, so a missing family is fatal.
    const QFontInfo info(font);
    if (info.family() != family) {
        std::fprintf(stderr, "picgen: font \"%s\" is not installed (got \"%s\")\n",
                     qPrintable(family), qPrintable(info.family()));
        std::exit(1);
    }
    return font;
}

QColor shade(const QColor &c, int delta)
{
    auto clamp = [](int v) { return std::clamp(v, 0, 255); };
    return QColor(clamp(c.red() + delta), clamp(c.green() + delta), clamp(c.blue() + delta), c.alpha());
}

QColor withAlpha(QColor c, double level)
{
    c.setAlphaF(static_cast<float>(std::clamp(level, 0.0, 1.0)));
    return c;
}

QPainterPath textPath(const QFont &font, const QString &text)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path;
}

// Centres the ink, not the advance box, so 0 and 1 sit in the same optical spot.
QPainterPath centredOn(const QPainterPath &path, QPointF centre)
{
    return path.translated(centre - path.boundingRect().center());
}

// A picture of w x h logical pixels drawn at the given scale: painters on it keep logical coordinates.
QImage canvas(int w, int h, QColor fill, int scale, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(w * scale, h * scale, format);
    image.setDevicePixelRatio(scale);
    image.fill(fill);
    return image;
}

void smooth(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

struct Fonts {
    QFont tileDigit;
    QFont iconDigit;
    QFont gridDigit;
    QFont rainDigit;
    QFont rulesDigit;
    QFont headBase;
    QFont headPower;
    QFont placeValue;
    QFont button;
    QFont heading;
};

Fonts loadFonts()
{
    return Fonts{
        exactFont("Liberation Sans", 42, true),
        exactFont("Liberation Sans", 18, true),
        exactFont("DejaVu Sans Mono", 11, true),
        exactFont("DejaVu Sans Mono", 11, false),
        exactFont("DejaVu Sans Mono", 10, true),
        exactFont("Liberation Sans", 24, true),
        exactFont("Liberation Sans", 14, true),
        exactFont("Liberation Sans", 17, true),
        exactFont("Liberation Sans", 19, true),
        exactFont("DejaVu Sans", 30, true),
    };
}

// ---- tiles -------------------------------------------------------------------------------------

struct TileLook {
    QColor face;
    QColor ink;
    QString digit; // empty: a blank tile
    QColor edge;   // invalid: the face a shade darker
};

TileLook tileLook(const TTileColours &colours, const char *digit)
{
    return TileLook{QColor::fromRgb(colours.Face), QColor::fromRgb(colours.Ink), QString::fromLatin1(digit),
                    colours.Edge ? QColor::fromRgb(colours.Edge) : QColor()};
}

const TLookColours &kStandard = LookColours(TLook::Standard);
const TileLook kZero = tileLook(kStandard.Zero, "0");
const TileLook kZeroActive = tileLook(kStandard.ZeroActive, "0");
const TileLook kOne = tileLook(kStandard.One, "1");

struct TileShape {
    qreal radius;
    qreal rim;
};

// How a look draws its tiles: the standard ones lit from above, the high-contrast ones flat with a wide edge.
struct TileStyle {
    TileShape shape;
    bool flat;
    bool solvedMark; // a tick on a solved row's tiles, so that no colour alone tells a solved row
};

TileStyle tileStyle(TLook look)
{
    switch (look) {
    case TLook::HighContrast:
        return TileStyle{TileShape{7.0, 3.0}, true, true};
    case TLook::ColourBlind:
        return TileStyle{TileShape{7.0, 1.4}, false, true};
    case TLook::Standard:
        break;
    }
    return TileStyle{TileShape{7.0, 1.4}, false, false};
}

// The face alone, in one colour.
void paintFlatTile(QPainter &p, const QRectF &r, const TileLook &look, const TileShape &shape, const QFont &font)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(look.edge.isValid() ? look.edge : look.face);
    p.drawRoundedRect(r, shape.radius, shape.radius);
    const QRectF face = r.adjusted(shape.rim, shape.rim, -shape.rim, -shape.rim);
    p.setBrush(look.face);
    p.drawRoundedRect(face, std::max<qreal>(0.5, shape.radius - shape.rim), std::max<qreal>(0.5, shape.radius - shape.rim));
    if (!look.digit.isEmpty()) {
        p.setBrush(look.ink);
        p.drawPath(centredOn(textPath(font, look.digit), r.center()));
    }
    p.restore();
}

// Only the rounded shape is painted, so whatever is under the corners shows through.
void paintTile(QPainter &p, const QRectF &r, const TileLook &look, const TileShape &shape, const QFont &font)
{
    p.save();
    p.setPen(Qt::NoPen);
    if (shape.rim > 0) {
        p.setBrush(look.edge.isValid() ? look.edge : shade(look.face, -38));
        p.drawRoundedRect(r, shape.radius, shape.radius);
    }
    const QRectF face = r.adjusted(shape.rim, shape.rim, -shape.rim, -shape.rim);
    const qreal faceRadius = std::max<qreal>(0.5, shape.radius - shape.rim);
    // Lit from above; the middle band keeps the plain face colour the game is known by.
    QLinearGradient light(face.topLeft(), face.bottomLeft());
    light.setColorAt(0.0, shade(look.face, 34));
    light.setColorAt(0.36, look.face);
    light.setColorAt(0.66, look.face);
    light.setColorAt(1.0, shade(look.face, -24));
    p.setBrush(light);
    p.drawRoundedRect(face, faceRadius, faceRadius);

    // A thin gloss just inside the top edge.
    QPainterPath gloss;
    gloss.addRoundedRect(face, faceRadius, faceRadius);
    QPainterPath cut;
    cut.addRoundedRect(face.adjusted(0, shape.rim > 0 ? 1.2 : 0.8, 0, 0), faceRadius, faceRadius);
    p.setBrush(withAlpha(Qt::white, 0.28));
    p.drawPath(gloss.subtracted(cut));

    if (!look.digit.isEmpty()) {
        const QPainterPath glyph = centredOn(textPath(font, look.digit), r.center());
        // Light ink gets a drop shadow, dark ink a soft lower highlight: either way it reads as pressed in.
        const bool lightInk = look.ink.lightness() > look.face.lightness();
        const qreal lift = std::max<qreal>(0.6, font.pixelSize() / 36.0);
        p.setBrush(lightInk ? withAlpha(Qt::black, 0.45) : withAlpha(Qt::white, 0.30));
        p.drawPath(glyph.translated(0, lift));
        p.setBrush(look.ink);
        p.drawPath(glyph);
    }
    p.restore();
}

void paintStyledTile(QPainter &p, const TileLook &look, const TileStyle &style, const QFont &font)
{
    const QRectF whole(0, 0, kTileW, kTileH);
    if (style.flat)
        paintFlatTile(p, whole, look, style.shape, font);
    else
        paintTile(p, whole, look, style.shape, font);
}

QImage tilePicture(const TileLook &look, const Fonts &fonts, int scale, const TileStyle &style = tileStyle(TLook::Standard))
{
    QImage image = canvas(kTileW, kTileH, Qt::black, scale);
    QPainter p(&image);
    smooth(p);
    paintStyledTile(p, look, style, fonts.tileDigit);
    return image;
}

// A solved row's tile with a tick in its top right corner, in the digit's colour.
QImage solvedTilePicture(const TileLook &look, const Fonts &fonts, int scale, const TileStyle &style)
{
    QImage image = tilePicture(look, fonts, scale, style);
    if (!style.solvedMark)
        return image;
    QPainter p(&image);
    smooth(p);
    QPainterPath tick;
    tick.moveTo(37.0, 9.5);
    tick.lineTo(40.2, 12.8);
    tick.lineTo(45.6, 5.8);
    p.setPen(QPen(look.ink, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
    return image;
}

// A 1 where the target has a 0: a 1 tile with its top right corner cut off and the digit struck through, so
// that the shape tells it apart without its colour.
QImage wrongOnePicture(const Fonts &fonts, int scale, TLook look = TLook::Standard)
{
    const TileLook colours = tileLook(LookColours(look).WrongOne, "1");
    QImage image = canvas(kTileW, kTileH, Qt::black, scale);
    QPainter p(&image);
    smooth(p);
    paintStyledTile(p, colours, tileStyle(look), fonts.tileDigit);
    const qreal notch = 17;
    QPainterPath corner;
    corner.moveTo(kTileW - notch, 0);
    corner.lineTo(kTileW, 0);
    corner.lineTo(kTileW, notch);
    corner.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(corner);
    p.setPen(QPen(QColor(255, 255, 255), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(kTileW - notch + 2.5, 1.2), QPointF(kTileW - 1.2, notch - 2.5));
    p.setPen(QPen(colours.ink, 4.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12, 45), QPointF(38, 17));
    return image;
}

// ---- digit backgrounds ---------------------------------------------------------------------------

void digitGrid(QPainter &p, const QRect &area, const QFont &font, QSize cell, const QColor &ink,
               double dimmest, double brightest, Rng &rng)
{
    p.save();
    p.setFont(font);
    const int cols = area.width() / cell.width();
    const int rows = area.height() / cell.height();
    // Whole cells only, centred: a digit sliced by the edge looks like a mistake.
    const int x0 = area.left() + (area.width() - cols * cell.width()) / 2;
    const int y0 = area.top() + (area.height() - rows * cell.height()) / 2;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const QString digit = rng.below(2) ? "1" : "0";
            const double level = dimmest + (brightest - dimmest) * rng.unit();
            p.setPen(withAlpha(ink, level));
            p.drawText(QRect(x0 + col * cell.width(), y0 + row * cell.height(), cell.width(), cell.height()),
                       Qt::AlignCenter, digit);
        }
    }
    p.restore();
}

// The board's field; a look whose digits are the ground's own colour has a plain field.
QImage boardBackground(const Fonts &fonts, int scale, TLook look = TLook::Standard)
{
    const TLookColours &colours = LookColours(look);
    QImage image = canvas(589, 408, QColor::fromRgb(colours.Ground), scale);
    if (colours.GroundDigits == colours.Ground)
        return image;
    QPainter p(&image);
    smooth(p);
    Rng rng(0x5A17'0B0A'2D00'0001ull);
    digitGrid(p, QRect(0, 0, 589, 408), fonts.gridDigit, QSize(9, 12), QColor::fromRgb(colours.GroundDigits), 0.35, 1.0, rng);
    return image;
}

// ---- column headings -----------------------------------------------------------------------------

int columnCentreX2(int k) // doubled, to stay exact for the odd tile width
{
    return 2 * (kFirstColumnX + kColumnPitch * k) + (kTileW - 1);
}

QPainterPath powerOfTwo(int exponent, const Fonts &fonts)
{
    QPainterPath path = textPath(fonts.headBase, "2");
    const QFontMetricsF base(fonts.headBase);
    const qreal x = base.horizontalAdvance("2") + 0.5;
    const qreal raise = base.capHeight() * 0.58;
    path.addText(x, -raise, fonts.headPower, QString::number(exponent));
    return path;
}

void columnHeadings(QPainter &p, qreal centreY, const Fonts &fonts)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (int k = 0; k < kColumns; ++k) {
        const QPointF centre(columnCentreX2(k) / 2.0 + 0.5, centreY);
        p.drawPath(centredOn(powerOfTwo(kColumns - 1 - k, fonts), centre));
    }
    p.restore();
}

// Dividers sit on the middle pixel of each 3 px gap, plus one at either end of the row.
void columnDividers(QPainter &p, int height)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    QLinearGradient fade(0, 0, 0, height);
    fade.setColorAt(0.0, QColor(0, 0, 0));
    fade.setColorAt(0.25, QColor(96, 104, 112));
    fade.setColorAt(0.75, QColor(96, 104, 112));
    fade.setColorAt(1.0, QColor(0, 0, 0));
    for (int k = 0; k <= kColumns; ++k) {
        const int x = kFirstColumnX + kColumnPitch * k - 2;
        p.fillRect(QRect(x, 0, 1, height), fade);
    }
    p.restore();
}

QImage topStrip(const Fonts &fonts, int scale)
{
    QImage image = canvas(580, 45, Qt::black, scale);
    QPainter p(&image);
    smooth(p);
    columnDividers(p, 45);
    columnHeadings(p, 22.5, fonts);
    return image;
}

QImage bottomStrip(const Fonts &fonts, int scale)
{
    QImage image = canvas(580, 69, Qt::black, scale);
    QPainter p(&image);
    smooth(p);
    columnDividers(p, 69);
    columnHeadings(p, 22.0, fonts);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(160, 164, 168));
    for (int k = 0; k < kColumns; ++k) {
        const QPointF centre(columnCentreX2(k) / 2.0 + 0.5, 50.0);
        p.drawPath(centredOn(textPath(fonts.placeValue, QString::number(1 << (kColumns - 1 - k))), centre));
    }
    return image;
}

// ---- buttons -------------------------------------------------------------------------------------

QImage helpButton(const Fonts &fonts, int scale)
{
    QImage image = canvas(26, 26, Qt::black, scale);
    QPainter p(&image);
    smooth(p);
    const QPointF c(13, 13);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(c, 12.4, 12.4);
    QRadialGradient blue(QPointF(10, 8.5), 13);
    blue.setColorAt(0.0, QColor(110, 175, 245));
    blue.setColorAt(0.55, QColor(36, 104, 206));
    blue.setColorAt(1.0, QColor(18, 62, 150));
    p.setBrush(blue);
    p.drawEllipse(c, 10.6, 10.6);
    const QPainterPath mark = centredOn(textPath(fonts.button, "?"), QPointF(13, 13));
    p.setBrush(withAlpha(Qt::black, 0.35));
    p.drawPath(mark.translated(0, 0.7));
    p.setBrush(Qt::white);
    p.drawPath(mark);
    return image;
}

QPainterPath star(QPointF centre, qreal outer, qreal inner)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const qreal r = (i % 2) ? inner : outer;
        const qreal a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

QImage scoreButton(int scale)
{
    QImage image = canvas(26, 26, Qt::black, scale);
    QPainter p(&image);
    smooth(p);
    QRadialGradient disc(QPointF(11, 10), 14);
    disc.setColorAt(0.0, QColor(255, 255, 255));
    disc.setColorAt(0.7, QColor(240, 240, 244));
    disc.setColorAt(1.0, QColor(200, 202, 210));
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(QPointF(13, 13), 12.4, 12.4);
    // A five-point star's ink centre is below its circle's centre, hence the nudge down.
    const QPainterPath shape = star(QPointF(13, 13.9), 10.4, 4.3);
    QLinearGradient gold(0, 3, 0, 22);
    gold.setColorAt(0.0, QColor(255, 232, 110));
    gold.setColorAt(0.5, QColor(250, 190, 30));
    gold.setColorAt(1.0, QColor(222, 140, 10));
    p.setBrush(gold);
    p.setPen(QPen(QColor(160, 98, 0), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(shape);
    return image;
}

// ---- end-of-game picture -------------------------------------------------------------------------

// The heading is the picture's only words: each language has a picture of its own, alike in all else.
QImage resultPicture(const Fonts &fonts, int scale, const QString &title)
{
    const QColor field(5, 13, 30);
    QImage image = canvas(300, 169, field, scale);
    QPainter p(&image);
    smooth(p);

    // The score label goes over this band, so no digits there; they fade out as they approach it.
    const double bandTop = 84, bandBottom = 142, fadeSpan = 18;
    auto bandFade = [&](double top, double bottom) {
        if (bottom > bandTop && top < bandBottom)
            return 0.0;
        const double gap = bottom <= bandTop ? bandTop - bottom : top - bandBottom;
        return std::min(1.0, gap / fadeSpan + 0.25);
    };

    Rng rng(0x2E50'17A7'0000'0002ull);
    const QColor ink(60, 200, 210);
    const int cellW = 10, cellH = 12;
    p.setFont(fonts.rainDigit);
    for (int x = 0; x < 300; x += cellW) {
        // Each column is a falling trail: brightest at its head, dimming upwards, wrapping around.
        const int rows = 169 / cellH + 1;
        const int head = rng.below(rows);
        const int length = 5 + rng.below(9);
        const double strength = 0.45 + 0.55 * rng.unit();
        for (int row = 0; row < rows; ++row) {
            const int y = row * cellH - 2;
            const int behind = (head - row + rows) % rows;
            double level = behind < length ? 1.0 - static_cast<double>(behind) / length : 0.0;
            level = 0.12 + 0.55 * level * strength + 0.06 * rng.unit();
            level *= bandFade(y, y + cellH);
            const QString digit = rng.below(2) ? "1" : "0";
            if (level <= 0)
                continue;
            p.setPen(withAlpha(ink, level));
            p.drawText(QRect(x, y, cellW, cellH), Qt::AlignCenter, digit);
        }
    }

    // A dark halo under the heading keeps it readable over the brightest trails.
    QPainterPath heading = centredOn(textPath(fonts.heading, title), QPointF(150, 50));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(QColor(80, 220, 230), 0.10), 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(heading);
    p.setPen(QPen(withAlpha(field, 0.85), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(heading);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(heading);
    return image;
}

QImage recordsPicture(int scale)
{
    // Filled row by row so every row is one exact colour, free of any painter rounding.
    QImage image = canvas(269, 319, Qt::black, scale);
    const QColor top(0xCC, 0xFF, 0xFF);
    const QColor bottom(104, 146, 150);
    for (int y = 0; y < image.height(); ++y) {
        const double t = static_cast<double>(y) / (image.height() - 1);
        auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
        const QRgb c = qRgb(mix(top.red(), bottom.red()), mix(top.green(), bottom.green()),
                            mix(top.blue(), bottom.blue()));
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        std::fill(line, line + image.width(), c);
    }
    return image;
}

// ---- rules picture and icons ---------------------------------------------------------------------

QImage rulesPicture(const Fonts &fonts, int scale)
{
    QImage image = canvas(150, 150, QColor(3, 8, 16), scale);
    QPainter p(&image);
    smooth(p);
    Rng rng(0x7271'1E50'0000'0003ull);
    digitGrid(p, QRect(0, 0, 150, 150), fonts.rulesDigit, QSize(9, 12), QColor(38, 84, 128), 0.25, 0.75, rng);

    const TileLook cells[2][2] = {{kZero, kOne}, {kOne, kZeroActive}};
    const int x0 = (150 - (2 * kTileW + 3)) / 2;
    const int y0 = (150 - (2 * kTileH + 3)) / 2;
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 2; ++col) {
            const QRectF r(x0 + col * (kTileW + 3), y0 + row * (kTileH + 3), kTileW, kTileH);
            // A soft dark surround lifts the tiles off the busy background.
            p.setPen(Qt::NoPen);
            for (int spread = 3; spread >= 1; --spread) {
                p.setBrush(withAlpha(Qt::black, 0.22));
                p.drawRoundedRect(r.adjusted(-spread, -spread + 1, spread, spread + 1), 7 + spread, 7 + spread);
            }
            paintTile(p, r, cells[row][col], TileShape{7.0, 1.4}, fonts.tileDigit);
        }
    }
    return image;
}

// The 48 px layout scaled whole to the larger sizes that software centres and desktops ask for.
QImage iconTiles(int size, const Fonts &fonts, int scale)
{
    const qreal k = size / 48.0;
    const QFont digit = size == 48 ? fonts.iconDigit : exactFont("Liberation Sans", qRound(18 * k), true);
    QImage image = canvas(size, size, Qt::transparent, scale, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    smooth(p);
    const TileLook cells[2][2] = {{kZero, kOne}, {kOne, kZero}};
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col)
            paintTile(p, QRectF(k * (1 + col * 24), k * (1 + row * 24), k * 22, k * 22), cells[row][col],
                      TileShape{k * 4.0, k * 1.0}, digit);
    return image;
}

// At 16 px a font turns to mush, so the digits are laid out by hand: '#' full ink, '+' half.
QImage icon16(int scale)
{
    QImage image = canvas(16, 16, Qt::transparent, scale, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    smooth(p);
    const char *zero[5] = {"+#+", "#.#", "#.#", "#.#", "+#+"};
    const char *one[5] = {".#.", "##.", ".#.", ".#.", ".#."};
    const TileLook cells[2][2] = {{kZero, kOne}, {kOne, kZero}};
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 2; ++col) {
            const TileLook &look = cells[row][col];
            const int x = col * 9, y = row * 9;
            p.setPen(Qt::NoPen);
            p.setBrush(look.face);
            p.drawRoundedRect(QRectF(x, y, 7, 7), 1.6, 1.6);
            const char **glyph = look.digit == "0" ? zero : one;
            for (int gy = 0; gy < 5; ++gy) {
                for (int gx = 0; gx < 3; ++gx) {
                    const char c = glyph[gy][gx];
                    if (c == '.')
                        continue;
                    p.fillRect(QRect(x + 2 + gx, y + 1 + gy, 1, 1), withAlpha(look.ink, c == '#' ? 1.0 : 0.5));
                }
            }
        }
    }
    return image;
}

enum class Format { Bmp, Jpeg, Png };

struct Picture {
    std::string name;
    Format format;
    std::function<QImage(int scale)> draw;
};

// Qt's name for a picture drawn at a scale above 1: "IMG0.bmp" at 2 is "IMG0@2x.png". The larger
// bitmaps are PNG (lossless and far smaller); the rules picture stays a JPEG for the rules window's decoder.
QString scaledName(const QString &name, int scale)
{
    if (scale == 1)
        return name;
    const qsizetype dot = name.lastIndexOf('.');
    const QString suffix = name.mid(dot) == ".bmp" ? QStringLiteral(".png") : name.mid(dot);
    return name.left(dot) + QStringLiteral("@%1x").arg(scale) + suffix;
}

Format scaledFormat(Format format, int scale)
{
    return scale > 1 && format == Format::Bmp ? Format::Png : format;
}

} // namespace

int main(int argc, char **argv)
{
    // Nothing is shown on screen; the offscreen platform still gives us the system fonts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: picgen <output folder>\n");
        return 2;
    }
    const QDir out(args.at(1));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "picgen: cannot create %s\n", qPrintable(out.path()));
        return 1;
    }

    const Fonts fonts = loadFonts();
    std::vector<Picture> pictures;
    // The tiles in every look, the standard ones under their own names; the high-contrast look has its own field.
    for (const TLook look : AllLooks) {
        const TLookColours &colours = LookColours(look);
        const TileStyle style = tileStyle(look);
        const auto name = [look](const char *stem) {
            return (QString::fromLatin1(stem) + QLatin1String(LookSuffix(look)) + QStringLiteral(".bmp")).toStdString();
        };
        const auto tile = [&](const char *stem, const TTileColours &c, const char *digit) {
            pictures.push_back({name(stem), Format::Bmp, [&fonts, c, digit, style](int s) {
                                    return tilePicture(tileLook(c, digit), fonts, s, style);
                                }});
        };
        const auto solved = [&](const char *stem, const TTileColours &c, const char *digit) {
            pictures.push_back({name(stem), Format::Bmp, [&fonts, c, digit, style](int s) {
                                    return solvedTilePicture(tileLook(c, digit), fonts, s, style);
                                }});
        };
        tile("IMG0", colours.Zero, "0");
        tile("IMG0A", colours.ZeroActive, "0");
        tile("IMG1", colours.One, "1");
        solved("IMGEMPTY", colours.Empty, "");
        solved("IMG0R", colours.ZeroSolved, "0");
        solved("IMG1R", colours.OneSolved, "1");
        pictures.push_back({name("IMG1X"), Format::Bmp, [&fonts, look](int s) { return wrongOnePicture(fonts, s, look); }});
        if (look == TLook::Standard || HasOwnPicture(look, QStringLiteral("IMGBACK")))
            pictures.push_back({name("IMGBACK"), Format::Bmp, [&fonts, look](int s) { return boardBackground(fonts, s, look); }});
    }
    const std::vector<Picture> shared = {
        {"TOP.bmp", Format::Bmp, [&](int s) { return topStrip(fonts, s); }},
        {"BOTTOM.bmp", Format::Bmp, [&](int s) { return bottomStrip(fonts, s); }},
        {"HELPBTN.bmp", Format::Bmp, [&](int s) { return helpButton(fonts, s); }},
        {"SCOREBTN.bmp", Format::Bmp, [](int s) { return scoreButton(s); }},
        {"RESULT.bmp", Format::Bmp, [&](int s) { return resultPicture(fonts, s, QString::fromUtf8("Ваш результат")); }},
        {"RESULT_EN.bmp", Format::Bmp, [&](int s) { return resultPicture(fonts, s, QStringLiteral("Your score")); }},
        {"RESULT_UK.bmp", Format::Bmp, [&](int s) { return resultPicture(fonts, s, QString::fromUtf8("Ваш рахунок")); }},
        {"RESULT_DE.bmp", Format::Bmp, [&](int s) { return resultPicture(fonts, s, QStringLiteral("Ihre Punkte")); }},
        {"RECORDS.bmp", Format::Bmp, [](int s) { return recordsPicture(s); }},
        {"RULES.jpg", Format::Jpeg, [&](int s) { return rulesPicture(fonts, s); }},
        {"ICON16.png", Format::Png, [](int s) { return icon16(s); }},
        {"ICON22.png", Format::Png, [&](int s) { return iconTiles(22, fonts, s); }},
        {"ICON24.png", Format::Png, [&](int s) { return iconTiles(24, fonts, s); }},
        {"ICON32.png", Format::Png, [&](int s) { return iconTiles(32, fonts, s); }},
        {"ICON48.png", Format::Png, [&](int s) { return iconTiles(48, fonts, s); }},
        {"ICON64.png", Format::Png, [&](int s) { return iconTiles(64, fonts, s); }},
        {"ICON128.png", Format::Png, [&](int s) { return iconTiles(128, fonts, s); }},
    };
    pictures.insert(pictures.end(), shared.begin(), shared.end());

    // Every picture at 1x, 2x and 3x from the same drawing code.
    for (const Picture &picture : pictures) {
        for (int scale = 1; scale <= 3; ++scale) {
            const QImage image = picture.draw(scale);
            const QString path = out.filePath(scaledName(QString::fromStdString(picture.name), scale));
            bool ok = false;
            switch (scaledFormat(picture.format, scale)) {
            case Format::Bmp: ok = picgen::writeBmp24(image, path); break;
            case Format::Jpeg: ok = picgen::writeJpeg(image, path, 90); break;
            case Format::Png: ok = picgen::writePng(image, path); break;
            }
            if (!ok) {
                std::fprintf(stderr, "picgen: cannot write %s\n", qPrintable(path));
                return 1;
            }
            std::printf("%s %dx%d\n", qPrintable(path), image.width(), image.height());
        }
    }
    return 0;
}
