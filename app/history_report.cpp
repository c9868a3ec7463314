// The report: the history read as the progress window reads it, each game a CSV line.
#include "app/history_report.h"

#include <QCoreApplication>
#include <cstdio>

#include "app/class_table.h"
#include "app/history_keeper.h"
#include "app/language.h"
#include "records/history_csv.h"
#include "records/history_read.h"
#include "records/history_trouble.h"
#include "records/history_writer.h"

namespace {

void Say(const QString& line)
{
    std::fputs((QStringLiteral("zelmar: ") + line + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
}

int Print(const std::string& csv)
{
    std::fwrite(csv.data(), 1, csv.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : UnreadableHistoryStatus;
}

// The class history, when there is one and the player may read it: all of the class's games.
std::optional<std::string> ClassReport()
{
    const std::optional<TRecordPlace> place = ClassHistoryPlace();
    if (!place)
        return std::nullopt;
    TTableTrouble trouble;
    bool found = false;
    std::string csv = HistoryReport(*place, std::nullopt, trouble, &found);
    // A student may not read it: that is how it is meant. Anything else the teacher should hear of.
    if (trouble && *trouble != TNotKept::Unreadable)
        Say(HistoryTroubleSentence(*trouble, place->Path));
    if (trouble || !found)
        return std::nullopt;
    return csv;
}

} // namespace

std::string HistoryReport(const TRecordPlace& place, const std::optional<std::string>& user, TTableTrouble& trouble,
                          bool* found)
{
    std::string csv = HistoryCsvHeader();
    const THistoryRead read = ReadHistoryFile(place, [&](const THistoryGame& game) {
        if (!user || game.User == *user)
            csv += HistoryCsvRow(game);
    });
    trouble = read.Trouble;
    if (found)
        *found = read.Found;
    return csv;
}

int PrintHistoryReport(int argc, char** argv, bool perUserTable)
{
    const QCoreApplication app(argc, argv);
    InstallLanguage();
    // The name the windowed program gives itself, which names its data folder.
    QCoreApplication::setApplicationName(QStringLiteral("Zelmar"));
    if (const std::optional<std::string> csv = ClassReport())
        return Print(*csv);
    const TRecordPlace place = OwnHistoryPlace(perUserTable);
    TTableTrouble trouble;
    const std::string csv = HistoryReport(place, LoginName(), trouble);
    if (trouble) {
        Say(HistoryTroubleSentence(*trouble, place.Path));
        return UnreadableHistoryStatus;
    }
    return Print(csv);
}
