// TChartModel and the table view it fills.
#include "ui/chart_table.h"

#include <QHeaderView>
#include <QTableView>

void TChartModel::SetData(const TChartData& data)
{
    // The data changes only between the two reset calls, so that attached views drop their old
    // indexes and ask for the rows, columns and headers anew.
    beginResetModel();
    FData = data;
    endResetModel();
}

int TChartModel::rowCount(const QModelIndex& parent) const
{
    // A table is flat: only the invisible root has rows, and a cell asked for its children answers
    // 0.
    return parent.isValid() ? 0 : static_cast<int>(FData.XLabels.size());
}

int TChartModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1 + static_cast<int>(FData.Series.size());
}

QString TChartModel::ValueText(double value) const
{
    if (!HasValue(value))
        return QStringLiteral("—");
    const QString number = ChartNumber(value, FData.Decimals);
    // The no-break space keeps the number and its unit on one line.
    return FData.Unit.isEmpty() ? number : number + QChar(0x00A0) + FData.Unit;
}

QVariant TChartModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::TextAlignmentRole))
        return {};
    const int row = index.row();
    // value(row) gives an empty string for a row past the end, so a RowNames shorter than XLabels
    // leaves blank names.
    if (index.column() == 0)
        return role == Qt::DisplayRole ? QVariant((FData.RowNames.isEmpty() ? FData.XLabels : FData.RowNames).value(row))
                                       : QVariant();
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    // Column 0 holds the point's name, so column 1 is Series[0]. A series with fewer values than
    // there are labels shows the dash in its remaining rows.
    const std::vector<double>& values = FData.Series[static_cast<size_t>(index.column() - 1)].Values;
    return ValueText(static_cast<size_t>(row) < values.size() ? values[static_cast<size_t>(row)] : NoValue);
}

QVariant TChartModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section == 0)
        return FData.XTitle;
    return FData.Series.at(static_cast<size_t>(section - 1)).Name;
}

void ShowAsTable(QTableView& view, TChartModel& model, const QString& name)
{
    // The view doesn't take ownership: the caller keeps the model alive as long as the view shows
    // it.
    view.setModel(&model);
    view.setAccessibleName(name);
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the next widget instead of going from cell to cell; the arrow keys
    // still move inside it.
    view.setTabKeyNavigation(false);
    view.verticalHeader()->hide();
    view.horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Thousands of rows: the widths are judged from the first few.
    view.horizontalHeader()->setResizeContentsPrecision(100);
    view.horizontalHeader()->setStretchLastSection(true);
}
