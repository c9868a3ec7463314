// The history as CSV (RFC 4180) for a spreadsheet: a header line, then a game a line, without the rows' detail.
#pragma once

#include <string>
#include <string_view>

#include "records/history_format.h"

// "user,when_utc,local_time,local_offset,kind,start_level,level_reached,score,rows_solved,wrong_bits,played_ms,end"
// and CR LF.
std::string HistoryCsvHeader();
// The game's fields in the header's order, and CR LF.
std::string HistoryCsvRow(const THistoryGame& game);

// A text as one CSV field that never starts a formula: quoted when it holds a comma, a quote, a line break or
// an edge blank, its quotes doubled; with an apostrophe in front when it starts with = + - @, a tab, a carriage
// return or an apostrophe, so that dropping one leading apostrophe gives the text back.
std::string CsvText(std::string_view text);
