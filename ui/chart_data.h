// The figures of one chart, which its drawing and its table both show: points along x, one value a series each.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

enum class TChartKind {
    Line, // each series a line through its points
    Bar,  // a bar a point, the series side by side
};

struct TChartSeries {
    QString Name;
    // One a point; NoValue where the series has none there (a line is broken, no bar drawn).
    std::vector<double> Values;
};

constexpr double NoValue = std::numeric_limits<double>::quiet_NaN();
inline bool HasValue(double v) { return !std::isnan(v); }

struct TChartData {
    TChartKind Kind = TChartKind::Line;
    // Names the chart and its table for a screen reader.
    QString Title;
    // The heading of the table's first column, what the points are.
    QString XTitle;
    // A label a point; a line chart shows as many as fit.
    QStringList XLabels;
    // Longer names of the points for the table, when the chart's labels are short; the labels when empty.
    QStringList RowNames;
    std::vector<TChartSeries> Series;
    // Decimals of the values in the axis and the table, and the unit after them.
    int Decimals = 0;
    QString Unit;
    // A level drawn across the chart (the best ever), named in the legend; not a row of the table.
    std::optional<double> Mark;
    QString MarkName;
};

// A value as the chart and its table write it: in the locale's digits, without separators between thousands (a
// score reads 1000, not 1,000).
inline QString ChartNumber(double value, int decimals)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}
