// THistoryCheck: the same games whole and in pieces, each game written back as the same line, none lost by an append.
#include "fuzz/history_check.h"

#include <QFile>
#include <algorithm>
#include <vector>

#include "records/history_format.h"
#include "records/history_read.h"
#include "records/history_write.h"

namespace {

// Games are kept as written lines, so that two readings compare as plain text.
struct TReading {
    std::vector<std::string> Lines;
    THistoryCount Count;
};

// Each game as the writer would write it.
THistoryVisitor Keep(TReading& reading)
{
    // The visitor holds a reference to the reading, which must outlive it.
    return [&reading](const THistoryGame& game) { reading.Lines.push_back(HistoryLine(game)); };
}

std::string CheckGame(const THistoryGame& game)
{
    THistoryGame again;
    const std::string line = HistoryLine(game);
    // The last character of the written line is cut off, for the parser is given a line without
    // its end.
    if (!ParseHistoryLine(std::string_view(line).substr(0, line.size() - 1), again) || !(again == game))
        return "a game read does not read back the same from its own line";
    const std::string summary = HistorySummaryLine(game);
    // The same object is parsed into again, so rows left over from the full line would fail this
    // too.
    if (!ParseHistoryLine(std::string_view(summary).substr(0, summary.size() - 1), again) || !again.Rows.empty() ||
        again.Score != game.Score || again.User != game.User)
        return "a game's summary line does not read back";
    return {};
}

bool WriteFile(const QString& path, std::string_view bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

} // namespace

std::string THistoryCheck::Check(std::string_view bytes)
{
    TReading whole;
    std::string broken;
    whole.Count = ReadHistoryText(bytes, [&](const THistoryGame& game) {
        if (broken.empty())
            broken = CheckGame(game);
        whole.Lines.push_back(HistoryLine(game));
    });
    if (!broken.empty())
        return broken;
    // An upper bound, one more than the line breaks: two breaks allow three lines, and an empty
    // text allows one.
    const size_t lines = static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
    if (whole.Count.Games != whole.Lines.size() || whole.Count.Games + whole.Count.Skipped > lines)
        return "more games and skipped lines are counted than the text has lines";

    TReading pieces;
    const THistoryVisitor keep = Keep(pieces);
    THistoryLines fed(keep);
    // Pieces are 1 to 97 bytes long: a first byte of 200 gives 1 + 200 % 97 = 7. The size is at
    // least 1, or the loop would not move on.
    const size_t piece = bytes.empty() ? 1 : 1 + static_cast<unsigned char>(bytes[0]) % 97;
    for (size_t at = 0; at < bytes.size(); at += piece)
        fed.Feed(bytes.substr(at, piece));
    pieces.Count = fed.Finish();
    // The lines already stand for the games, so only the skipped count is compared beside them.
    if (pieces.Lines != whole.Lines || pieces.Count.Skipped != whole.Count.Skipped)
        return "the text fed in pieces reads otherwise than whole";

    const QString path = FDir.filePath(QString::fromLatin1(HistoryFileName));
    if (!WriteFile(path, bytes))
        return "the file could not be written";
    const TRecordPlace place{path, {}, false};
    TReading file;
    if (ReadHistoryFile(place, Keep(file)).Trouble || file.Lines != whole.Lines)
        return "the file reads otherwise than its text";
    THistoryGame added;
    added.WhenUtc = 1714547730;
    added.User = "fuzz";
    if (AppendHistory(place, HistoryLine(added)))
        return "a game could not be appended";
    TReading after;
    ReadHistoryFile(place, Keep(after));
    // The games read before, in their order, with the new one last. An input without a final line
    // break matters here: a game glued to its last line would show as a mismatch.
    std::vector<std::string> expected = whole.Lines;
    expected.push_back(HistoryLine(added));
    if (after.Lines != expected)
        return "an append lost or changed a game that was there";
    return {};
}
