// A chart of our own, drawn with QPainter: lines or bars, crisp at every scale, every series told apart by more
// than its colour.
#pragma once

#include <QRectF>
#include <QWidget>

#include "ui/chart_data.h"

class QPainter;

class TChartView : public QWidget {
public:
    explicit TChartView(QWidget* parent = nullptr);

    void SetData(TChartData data);
    const TChartData& Data() const { return FData; }

    // Where the plot lies and, for a bar chart, where the bar of this point and series stands, in the widget's
    // logical pixels: every edge falls on a whole device pixel of this pixel ratio.
    QRectF PlotArea(double ratio) const;
    QRectF BarRect(double ratio, int point, int series) const;

    QSize sizeHint() const override { return {480, 220}; }
    QSize minimumSizeHint() const override { return {240, 140}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The axis' top value, a round number at or above every value and the mark; the axis starts at 0, and a
    // value below it is drawn at 0 (the table says what it is).
    double Top() const;
    void DrawAxes(QPainter& painter, const QRectF& plot, double ratio) const;
    void DrawLines(QPainter& painter, const QRectF& plot) const;
    void DrawBars(QPainter& painter, double ratio) const;
    void DrawMark(QPainter& painter, const QRectF& plot, double ratio) const;
    void DrawLegend(QPainter& painter, const QRectF& plot) const;
    double YOf(double value, const QRectF& plot) const;

    TChartData FData;
};
