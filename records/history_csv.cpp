// The CSV of a history: only the name is free text, so only it is quoted and kept from becoming a formula.
#include "records/history_csv.h"

#include <chrono>

namespace {

// What a spreadsheet reads as the start of a formula, and the apostrophe that marks a text as text.
bool StartsAFormula(std::string_view text)
{
    return !text.empty() && std::string_view("=+-@\t\r'").find(text.front()) != std::string_view::npos;
}

bool NeedsQuotes(std::string_view text)
{
    return text.find_first_of(",\"\r\n") != std::string_view::npos ||
           (!text.empty() && (text.front() == ' ' || text.back() == ' '));
}

// The local time the game was played at, as a spreadsheet reads a date and time: "2024-05-01 10:15:30".
std::string LocalTime(const THistoryGame& game)
{
    std::string text = HistoryUtcText(game.WhenUtc + game.OffsetSeconds);
    text[10] = ' ';
    text.pop_back();
    return text;
}

} // namespace

std::string CsvText(std::string_view text)
{
    std::string field = StartsAFormula(text) ? "'" : "";
    field += text;
    if (!NeedsQuotes(field) && !StartsAFormula(text))
        return field;
    std::string quoted = "\"";
    for (const char c : field) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + '"';
}

std::string HistoryCsvHeader()
{
    return "user,when_utc,local_time,local_offset,kind,start_level,level_reached,score,rows_solved,wrong_bits,"
           "played_ms,end\r\n";
}

std::string HistoryCsvRow(const THistoryGame& game)
{
    std::string row = CsvText(game.User);
    for (const std::string& field :
         {HistoryUtcText(game.WhenUtc), LocalTime(game), HistoryOffsetText(game.OffsetSeconds),
          std::string(HistoryKindWord(game.Kind)), std::to_string(game.StartLevel), std::to_string(game.LevelReached),
          std::to_string(game.Score), std::to_string(game.RowsSolved), std::to_string(game.WrongBits),
          std::to_string(game.PlayedMs), std::string(game.Finished ? "full" : "left")})
        row += ',' + field;
    return row + "\r\n";
}
