// TChartView: the plot laid out in logical pixels, every straight edge put on a device pixel, lines antialiased.
#include "ui/chart_view.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>

namespace {

// Told apart by people who tell few colours apart (Okabe and Ito's set), and by dashes and marks besides.
const std::array<QColor, 7> SeriesColours{QColor(0x00, 0x72, 0xB2), QColor(0xD5, 0x5E, 0x00), QColor(0x00, 0x9E, 0x73),
                                          QColor(0xCC, 0x79, 0xA7), QColor(0xE6, 0x9F, 0x00), QColor(0x56, 0xB4, 0xE9),
                                          QColor(0x00, 0x00, 0x00)};
// Five dashes against seven colours: series 7 has the colour of series 0 again, but dash 2 instead
// of dash 0. The same pair comes back only after 35 series.
const std::array<Qt::PenStyle, 5> SeriesDashes{Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                               Qt::DashDotDotLine};
const QColor GridColour(0xDD, 0xDD, 0xDD);
const QColor AxisColour(0x55, 0x55, 0x55);
const QColor MarkColour(0x80, 0x00, 0x00);
// With more points than this a line has no marks on its points: they would run together.
constexpr size_t MostMarkedPoints = 40;
constexpr double MarkRadius = 3.5;
constexpr int Ticks = 4;
constexpr double Gap = 6;

// Where a value of logical pixels falls on the device's pixel grid.
double Snap(double v, double ratio) { return std::round(v * ratio) / ratio; }

// The edges are snapped, not the width and height, so two rectangles that share an edge still
// share it afterwards. At ratio 1.5 an edge at 10.3 is 15.45 device pixels, goes to 15 and comes
// back as 10.
QRectF Snapped(const QRectF& r, double ratio)
{
    const double left = Snap(r.left(), ratio), top = Snap(r.top(), ratio);
    return QRectF(left, top, Snap(r.right(), ratio) - left, Snap(r.bottom(), ratio) - top);
}

// One device pixel high or wide: a line that is crisp at any ratio.
void HorizontalHairline(QPainter& painter, double x1, double x2, double y, double ratio, const QColor& colour)
{
    painter.fillRect(QRectF(Snap(x1, ratio), Snap(y, ratio), Snap(x2, ratio) - Snap(x1, ratio), 1 / ratio), colour);
}

// The smallest of 1, 2, 5 or 10 times a power of ten that covers the range in at most Ticks steps.
// For 1150: raw is 287.5, power 100, and 5 * 100 is the first that reaches it, so 500. The range
// must be above 0, as its logarithm is taken.
double NiceStep(double range)
{
    const double raw = range / Ticks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (raw <= m * power)
            return m * power;
    // The factor 10 normally ends the loop; this is for a logarithm rounded just below a whole
    // number.
    return 10 * power;
}

// Four shapes in turn: circle, square, triangle, diamond. The caller sets pen and brush, so the
// plot and the legend draw the same mark.
void DrawPointMark(QPainter& painter, QPointF at, size_t series)
{
    const double r = MarkRadius;
    switch (series % 4) {
    case 0:
        painter.drawEllipse(at, r, r);
        break;
    case 1:
        painter.drawRect(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r));
        break;
    case 2:
        painter.drawPolygon(QPolygonF({at + QPointF(0, -r - 1), at + QPointF(r + 1, r), at + QPointF(-r - 1, r)}));
        break;
    default:
        painter.drawPolygon(QPolygonF({at + QPointF(0, -r - 1), at + QPointF(r + 1, 0), at + QPointF(0, r + 1),
                                       at + QPointF(-r - 1, 0)}));
    }
}

QPen SeriesPen(size_t series)
{
    QPen pen(SeriesColours[series % SeriesColours.size()], 2);
    pen.setStyle(SeriesDashes[series % SeriesDashes.size()]);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

} // namespace

TChartView::TChartView(QWidget* parent) : QWidget(parent)
{
    // Qt no longer clears the background, so paintEvent must fill the whole widget itself, even
    // when there is no room for a plot.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Its figures are in the table beside it: a screen reader is led there, not to a picture.
    setFocusPolicy(Qt::NoFocus);
}

void TChartView::SetData(TChartData data)
{
    FData = std::move(data);
    // The title is read from FData, as the parameter has been moved from.
    setAccessibleName(FData.Title);
    update();
}

// Starts from the mark, so that its line lies inside the plot even when every value is lower. Bars
// up to 1000 give 1150 with the room above them, a step of 500 and a top of 1500.
double TChartView::Top() const
{
    double top = FData.Mark.value_or(0);
    for (const TChartSeries& s : FData.Series)
        for (const double v : s.Values)
            if (HasValue(v))
                top = std::max(top, v);
    // With nothing above 0 the axis runs to 1: NiceStep can't take 0, and YOf divides by this
    // result.
    if (top <= 0)
        return 1;
    // Room above the tallest bar for the value written on it.
    if (FData.Kind == TChartKind::Bar)
        top *= 1.15;
    const double step = NiceStep(top);
    return std::ceil(top / step) * step;
}

QRectF TChartView::PlotArea(double ratio) const
{
    const QFontMetricsF metrics(font());
    const double labelWidth =
        metrics.horizontalAdvance(ChartNumber(Top(), FData.Decimals) + QLatin1Char(' ') + FData.Unit);
    const double line = metrics.height();
    // Above the plot a text line and two gaps are left for the legend, below it the same for the x
    // labels. On the left the widest number, the top one, sets the margin, with a gap on either
    // side; on the right there is one gap.
    const QRectF area(labelWidth + 2 * Gap, line + 2 * Gap, width() - labelWidth - 3 * Gap, height() - 2 * line - 4 * Gap);
    return Snapped(area, ratio);
}

double TChartView::YOf(double value, const QRectF& plot) const
{
    // y grows downwards, so values are measured up from the bottom edge. With a top of 1500, a
    // value of 750 lies halfway up.
    return plot.bottom() - std::max(value, 0.0) / Top() * plot.height();
}

// Point and series must be valid indexes into the data; nothing is checked here. The bars of a
// point share 70% of its slot, with 15% free on each side: in a slot of 100 with two series each
// bar is 35 wide, and they start at 15 and 50. A missing value gives a bar of no height on the
// axis.
QRectF TChartView::BarRect(double ratio, int point, int series) const
{
    const QRectF plot = PlotArea(ratio);
    const auto points = static_cast<double>(std::max<qsizetype>(FData.XLabels.size(), 1));
    const auto count = static_cast<double>(std::max<size_t>(FData.Series.size(), 1));
    const double slot = plot.width() / points;
    const double bar = slot * 0.7 / count;
    const double left = plot.left() + slot * point + slot * 0.15 + bar * series;
    const double value = FData.Series[static_cast<size_t>(series)].Values[static_cast<size_t>(point)];
    const double top = HasValue(value) ? YOf(value, plot) : plot.bottom();
    return Snapped(QRectF(QPointF(left, top), QPointF(left + bar, plot.bottom())), ratio);
}

void TChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The ratio of what is really painted on: the window's backing store, or an image the widget is rendered
    // into (the painter's device is then still the widget).
    const double ratio = painter.paintEngine()->paintDevice()->devicePixelRatioF();
    // Must come before the early return, or a widget too small for a plot would be left unpainted.
    painter.fillRect(rect(), palette().base());
    const QRectF plot = PlotArea(ratio);
    if (plot.width() <= 0 || plot.height() <= 0)
        return;
    DrawAxes(painter, plot, ratio);
    if (FData.Kind == TChartKind::Bar)
        DrawBars(painter, ratio);
    else
        DrawLines(painter, plot);
    // Drawn after the series, so that neither bars nor lines cover it.
    DrawMark(painter, plot, ratio);
    DrawLegend(painter, plot);
}

void TChartView::DrawAxes(QPainter& painter, const QRectF& plot, double ratio) const
{
    const QFontMetricsF metrics(font());
    const double top = Top();
    const double step = NiceStep(top);
    painter.setPen(palette().text().color());
    // The half step of tolerance keeps the top line: adding a step such as 0.1 over and over may
    // end slightly above the top. Top() is a multiple of this same step, so the last line falls on
    // the plot's upper edge.
    for (double v = 0; v <= top + step / 2; v += step) {
        const double y = YOf(v, plot);
        HorizontalHairline(painter, plot.left(), plot.right(), y, ratio, v == 0 ? AxisColour : GridColour);
        const QString label = ChartNumber(v, FData.Decimals) + QLatin1Char(' ') + FData.Unit;
        // The number is centred on its grid line and ends one gap left of the plot. trimmed()
        // drops the space left over when there is no unit.
        painter.drawText(QRectF(0, y - metrics.height() / 2, plot.left() - Gap, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, label.trimmed());
    }
    const qsizetype points = FData.XLabels.size();
    if (points == 0)
        return;
    const double slot = plot.width() / static_cast<double>(points);
    double widest = 0;
    for (const QString& label : FData.XLabels)
        widest = std::max(widest, metrics.horizontalAdvance(label));
    // Every k-th label, so that none runs into the next.
    const qsizetype every = std::max<qsizetype>(1, static_cast<qsizetype>(std::ceil((widest + Gap) / slot)));
    // With 100 points on 500 pixels a slot is 5; labels at most 24 wide need 30 with the gap, so
    // every 6th is drawn: 0, 6, 12. The text box is twice the widest label, as a label may be far
    // wider than its slot.
    for (qsizetype i = 0; i < points; i += every) {
        const double centre = plot.left() + slot * (static_cast<double>(i) + 0.5);
        painter.drawText(QRectF(centre - widest, plot.bottom() + Gap / 2, 2 * widest, metrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop, FData.XLabels[i]);
    }
}

void TChartView::DrawLines(QPainter& painter, const QRectF& plot) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const double slot = plot.width() / static_cast<double>(std::max<qsizetype>(FData.XLabels.size(), 1));
    for (size_t s = 0; s < FData.Series.size(); ++s) {
        const std::vector<double>& values = FData.Series[s].Values;
        QPainterPath path;
        // Whether the previous point had a value. For 3, none, 5, 6 the path moves to 3, moves
        // again to 5 and draws a line only from 5 to 6.
        bool open = false;
        std::vector<QPointF> points;
        for (size_t i = 0; i < values.size(); ++i) {
            if (!HasValue(values[i])) {
                open = false;
                continue;
            }
            // A point lies in the middle of its slot, the same place where DrawAxes centres its
            // label.
            const QPointF at(plot.left() + slot * (static_cast<double>(i) + 0.5), YOf(values[i], plot));
            open ? path.lineTo(at) : path.moveTo(at);
            open = true;
            points.push_back(at);
        }
        painter.setPen(SeriesPen(s));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        // The line is already drawn; only the marks are skipped.
        if (values.size() > MostMarkedPoints)
            continue;
        // The marks get a solid outline, whatever the line's dash, and are filled with the
        // background so that the line doesn't show through them.
        painter.setPen(QPen(SeriesColours[s % SeriesColours.size()], 1.5));
        painter.setBrush(palette().base());
        for (const QPointF& at : points)
            DrawPointMark(painter, at, s);
    }
    // DrawMark comes next and counts on antialiasing being off.
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void TChartView::DrawBars(QPainter& painter, double ratio) const
{
    const QFontMetricsF metrics(font());
    painter.setPen(palette().text().color());
    for (size_t s = 0; s < FData.Series.size(); ++s) {
        const std::vector<double>& values = FData.Series[s].Values;
        // Both bounds are needed: BarRect reads the value by index without checking, and a value
        // without a label has no slot to stand in.
        for (size_t i = 0; i < values.size() && i < static_cast<size_t>(FData.XLabels.size()); ++i) {
            if (!HasValue(values[i]))
                continue;
            const QRectF bar = BarRect(ratio, static_cast<int>(i), static_cast<int>(s));
            painter.fillRect(bar, SeriesColours[s % SeriesColours.size()]);
            // The value is written on the bar's top: its height is not all that says it.
            painter.drawText(QRectF(bar.center().x() - 40, bar.top() - metrics.height(), 80, metrics.height()),
                             Qt::AlignHCenter | Qt::AlignBottom, ChartNumber(values[i], FData.Decimals));
        }
    }
}

void TChartView::DrawMark(QPainter& painter, const QRectF& plot, double ratio) const
{
    if (!FData.Mark)
        return;
    QPen pen(MarkColour, 1 / ratio);
    pen.setStyle(Qt::DashLine);
    pen.setCosmetic(true);
    painter.setPen(pen);
    // A stroke is centred on its coordinate, so half a device pixel more puts it in the middle of
    // a pixel row instead of between two. At ratio 2, a snapped 10.5 becomes 10.75.
    const double y = Snap(YOf(*FData.Mark, plot), ratio) + 0.5 / ratio;
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
}

void TChartView::DrawLegend(QPainter& painter, const QRectF& plot) const
{
    const QFontMetricsF metrics(font());
    // The middle of the text line that PlotArea keeps free above the plot; samples and names are
    // both placed around it.
    const double y = plot.top() - Gap - metrics.height() / 2;
    double x = plot.left();
    painter.setRenderHint(QPainter::Antialiasing);
    // Draws one entry at x and moves x on to the next: a name 50 wide takes 28 for the sample, 50
    // and two gaps, 90 in all.
    const auto sample = [&](const QPen& pen, const QString& name, std::optional<size_t> mark) {
        painter.setPen(pen);
        // In a bar chart the series get a filled square, but the mark keeps its dashed line as in
        // the plot; its colour is what tells it from a series here.
        if (FData.Kind == TChartKind::Bar && pen.color() != MarkColour)
            painter.fillRect(QRectF(x + 6, y - 6, 12, 12), pen.color());
        else
            painter.drawLine(QPointF(x, y), QPointF(x + 24, y));
        if (mark) {
            painter.setPen(QPen(pen.color(), 1.5));
            painter.setBrush(palette().base());
            DrawPointMark(painter, QPointF(x + 12, y), *mark);
        }
        painter.setPen(palette().text().color());
        painter.drawText(QPointF(x + 28, y + metrics.ascent() / 2 - 1), name);
        x += 28 + metrics.horizontalAdvance(name) + 2 * Gap;
    };
    // A bar chart with a single series has no entry for it, as there is nothing to tell apart.
    // Line charts show the point marks here up to the same limit as in DrawLines, counted by
    // labels.
    if (FData.Kind == TChartKind::Line || FData.Series.size() > 1)
        for (size_t s = 0; s < FData.Series.size(); ++s)
            sample(SeriesPen(s), FData.Series[s].Name,
                   FData.Kind == TChartKind::Line && FData.XLabels.size() <= qsizetype(MostMarkedPoints)
                       ? std::optional<size_t>(s)
                       : std::nullopt);
    if (FData.Mark) {
        QPen pen(MarkColour, 1);
        pen.setStyle(Qt::DashLine);
        sample(pen, FData.MarkName, std::nullopt);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
}
