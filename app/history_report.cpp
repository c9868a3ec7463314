// The report: the history read as the progress window reads it, each game a CSV line.
#include "app/history_report.h"

#include <QCoreApplication>
#include <cstdio>

#include "app/history_keeper.h"
#include "records/history_csv.h"
#include "records/history_read.h"
#include "records/history_trouble.h"
#include "records/history_writer.h"

std::string HistoryReport(const TRecordPlace& place, const std::optional<std::string>& user, TTableTrouble& trouble)
{
    std::string csv = HistoryCsvHeader();
    trouble = ReadHistoryFile(place, [&](const THistoryGame& game) {
                  if (!user || game.User == *user)
                      csv += HistoryCsvRow(game);
              }).Trouble;
    return csv;
}

int PrintHistoryReport(int argc, char** argv, bool perUserTable)
{
    const QCoreApplication app(argc, argv);
    // The name the windowed program gives itself, which names its data folder.
    QCoreApplication::setApplicationName(QStringLiteral("Zelmar"));
    const TRecordPlace place = OwnHistoryPlace(perUserTable);
    TTableTrouble trouble;
    const std::string csv = HistoryReport(place, LoginName(), trouble);
    if (trouble) {
        const QString line = QStringLiteral("zelmar: ") + HistoryTroubleSentence(*trouble, place.Path) + QLatin1Char('\n');
        std::fputs(line.toLocal8Bit().constData(), stderr);
        return UnreadableHistoryStatus;
    }
    std::fwrite(csv.data(), 1, csv.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : UnreadableHistoryStatus;
}
