// A chart's figures as a table a screen reader reads row by row: a row a point, a column a series.
#pragma once

#include <QAbstractTableModel>

#include "ui/chart_data.h"

class QTableView;

class TChartModel : public QAbstractTableModel {
public:
    explicit TChartModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    void SetData(const TChartData& data);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // A value as the table shows it: in the locale's digits, with the chart's unit; a dash for none.
    QString ValueText(double value) const;

private:
    TChartData FData;
};

// Makes the view show the model read-only, a whole row at a time, named as the chart is.
void ShowAsTable(QTableView& view, TChartModel& model, const QString& name);
