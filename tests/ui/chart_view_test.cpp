// The chart of our own: crisp at every pixel ratio, and its figures in a table a screen reader reads row by row.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QLocale>
#include <QTableView>

#include "ui/chart_table.h"
#include "ui/chart_view.h"

namespace {

// One series of four points feeds all the tests here. The two drawing tests render the view into
// an image at several pixel ratios and compare single pixels with the geometry the view reports
// for the same ratio. The table test loads the same data into a model and reads it back twice,
// from the model and through the accessibility interface.
TChartData Bars()
{
    TChartData data;
    data.Kind = TChartKind::Bar;
    data.Title = QStringLiteral("Ошибки по разрядам");
    data.XTitle = QStringLiteral("Разряд");
    data.XLabels = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("8")};
    // Zero and a missing figure must stay apart: the table shows the 0 as a number and NoValue as
    // a dash.
    data.Series = {{QStringLiteral("Ошибок"), {3, 0, 7.5, NoValue}}};
    data.Decimals = 1;
    data.Unit = QStringLiteral("раз");
    return data;
}

QImage Rendered(TChartView& view, double ratio)
{
    // The image is sized in device pixels, 450 x 300 for a 300 x 200 view at 1.5; the ratio set on
    // it lets the view go on painting in logical units.
    QImage image(view.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    view.render(&image);
    return image;
}

} // namespace

TEST(ChartView, EveryEdgeOfABarFallsOnADevicePixelAtEveryRatio)
{
    TChartView view;
    view.resize(300, 200);
    view.SetData(Bars());
    for (const double ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        SCOPED_TRACE(ratio);
        const QImage image = Rendered(view, ratio);
        const QRectF bar = view.BarRect(ratio, 2, 0);
        // The bar's own middle gives the colour to look for, so the test depends on no palette.
        const QColor colour = image.pixelColor(qRound(bar.center().x() * ratio), qRound(bar.center().y() * ratio));
        const int y = qRound(bar.center().y() * ratio);
        const int left = qRound(bar.left() * ratio), right = qRound(bar.right() * ratio);
        // An edge must be a whole number once multiplied by the ratio: at 1.5 a logical 10 gives
        // 15 and passes, while 10.5 gives 15.75 and fails.
        EXPECT_NEAR(bar.left() * ratio, left, 1e-6);
        EXPECT_NEAR(bar.right() * ratio, right, 1e-6);
        // Two pixels beyond each edge are read as well, so a bar painted too wide fails like one
        // too narrow; right is the first pixel outside.
        for (int x = left - 2; x < right + 2; ++x) {
            const bool inside = x >= left && x < right;
            EXPECT_EQ(image.pixelColor(x, y) == colour, inside) << "device pixel " << x << ": no blend at the edge";
        }
    }
}

TEST(ChartView, TheGridIsOneDevicePixelHighAtEveryRatio)
{
    TChartView view;
    view.resize(300, 200);
    view.SetData(Bars());
    for (const double ratio : {1.0, 1.5, 2.0, 3.0}) {
        SCOPED_TRACE(ratio);
        const QImage image = Rendered(view, ratio);
        const QRectF plot = view.PlotArea(ratio);
        // Left of every bar, where only the grid crosses the plot.
        const int x = qRound((plot.left() + 2) * ratio);
        const QColor background = view.palette().base().color();
        int run = 0, longest = 0;
        for (int y = qRound(plot.top() * ratio); y < qRound(plot.bottom() * ratio); ++y) {
            run = image.pixelColor(x, y) == background ? 0 : run + 1;
            // A longest run of exactly 1 says two things: some line was found, and none covers two
            // neighbouring pixels.
            longest = std::max(longest, run);
        }
        EXPECT_EQ(longest, 1) << "a grid line drawn at one ratio and scaled to another would be thicker or blurred";
    }
}

TEST(ChartTable, HoldsEveryFigureARowAPointNamedAsTheChart)
{
    TChartModel model;
    model.SetData(Bars());
    QTableView table;
    ShowAsTable(table, model, Bars().Title);
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Разряд"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Ошибок"));
    const auto shown = [](double v) { return QLocale().toString(v, 'f', 1) + QStringLiteral(" раз"); };
    const QStringList expected{shown(3), shown(0), shown(7.5), QStringLiteral("—")};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(model.index(row, 0).data().toString(), Bars().XLabels[row]);
        // No-break spaces become plain ones before the comparison, as the expected texts are built
        // with a plain space.
        EXPECT_EQ(model.index(row, 1).data().toString().replace(QChar(0x00A0), QLatin1Char(' ')), expected[row]);
    }
    QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(&table);
    ASSERT_NE(reading, nullptr);
    EXPECT_EQ(reading->role(), QAccessible::Table);
    EXPECT_EQ(reading->text(QAccessible::Name), Bars().Title);
    QAccessibleTableInterface* rows = reading->tableInterface();
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->rowCount(), 4);
    EXPECT_EQ(rows->cellAt(2, 1)->text(QAccessible::Name).replace(QChar(0x00A0), QLatin1Char(' ')), expected[2]);
}
