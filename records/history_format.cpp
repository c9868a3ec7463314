// A history line written and read back: every field checked, so that a damaged line is told from a whole one.
#include "records/history_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>

namespace {

// Turns a game into one line of 13 tab-separated fields and back. Line writes the fields in a
// fixed order, and Parse splits at the tabs and reads them in the same order, so a change to one
// side needs the same change in the other. The writer clamps times, levels and counts to the
// bounds the reader checks, and escapes tabs and line breaks in the name so that they cannot split
// a field or a line. Nothing is shared between calls but constants.
constexpr size_t FieldCount = 13;
// The engine's highest level.
constexpr int32_t TopLevel = 26;
constexpr int32_t LargestOffset = 18 * 3600;
// The rows' field of a line that keeps no detail of its rows, as a class history's lines.
constexpr std::string_view NoDetail = "-";
// 9999-12-31T23:59:59Z: a time is written in four digits of year.
constexpr int64_t LatestTime = 253402300799;

void AppendNumber(std::string& out, int64_t value)
{
    // The longest 64-bit number, -9223372036854775808, takes 20 characters, so to_chars cannot run
    // out of room and its error needs no check.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// Pads to two digits and keeps only the last two: 7 gives "07" and 123 gives "23".
void AppendTwoDigits(std::string& out, unsigned value)
{
    out += static_cast<char>('0' + value / 10 % 10);
    out += static_cast<char>('0' + value % 10);
}

// The name cut to its cap where no UTF-8 character is split.
std::string_view CutName(std::string_view name)
{
    if (name.size() <= HistoryUserCap)
        return name;
    size_t size = HistoryUserCap;
    // name[size] is the first byte to be dropped. While it is a continuation byte (10xxxxxx) the
    // cut would fall inside a character, so it moves back. With a two-byte character at bytes 63
    // and 64, the cut moves from 64 to 63 and the whole character goes.
    while (size > 0 && (static_cast<unsigned char>(name[size]) & 0xC0) == 0x80)
        --size;
    return name.substr(0, size);
}

// The name is cut before it is escaped, so the cap counts the bytes of the name itself: 64
// backslashes take 128 bytes in the line and still read back.
void AppendEscaped(std::string& out, std::string_view name)
{
    for (const char c : CutName(name)) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
}

bool Unescape(std::string_view field, std::string& out)
{
    out.clear();
    for (size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        // Steps on to the letter after the backslash; a backslash that ends the field has none,
        // and the field is refused.
        if (++i == field.size())
            return false;
        switch (field[i]) {
        case '\\': out += '\\'; break;
        case 't': out += '\t'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        default: return false;
        }
    }
    return out.size() <= HistoryUserCap;
}

// Rows are written as target:milliseconds:wrong bits with one space between them, as in "13:2500:4
// 200:900:0". No rows give an empty field, which is not the same as the "-" of a line without
// detail.
void AppendRows(std::string& out, const std::vector<THistoryRow>& rows)
{
    const size_t kept = std::min(rows.size(), HistoryDetailRows);
    for (size_t i = 0; i < kept; ++i) {
        if (i > 0)
            out += ' ';
        AppendNumber(out, rows[i].Target);
        out += ':';
        AppendNumber(out, std::min(rows[i].SolveMs, HistorySolveMsCap));
        out += ':';
        AppendNumber(out, rows[i].WrongBits);
    }
}

// Whether the rows held are the detail the count of solved rows promises; a line that keeps no detail is
// written otherwise, so that every line written reads back.
bool DetailMatches(const THistoryGame& game)
{
    // The sign is checked first, because a negative count cast to size_t would be huge and pass
    // for a full 1000 rows. A count of 1500 with 1000 rows held matches; a count of 5 with 3 rows
    // does not, and the line then gets "-".
    return game.RowsSolved >= 0 &&
           std::min(static_cast<size_t>(game.RowsSolved), HistoryDetailRows) == std::min(game.Rows.size(), HistoryDetailRows);
}

std::string Line(const THistoryGame& game, bool detail)
{
    detail = detail && DetailMatches(game);
    std::string out;
    out.reserve(128 + (detail ? std::min(game.Rows.size(), HistoryDetailRows) * 12 : 0));
    AppendNumber(out, HistoryVersion);
    out += '\t';
    out += HistoryUtcText(std::clamp<int64_t>(game.WhenUtc, 0, LatestTime));
    out += '\t';
    out += HistoryOffsetText(std::clamp(game.OffsetSeconds, -LargestOffset, LargestOffset));
    out += '\t';
    AppendEscaped(out, game.User);
    out += '\t';
    out += HistoryKindWord(game.Kind);
    // What the engine gives is within these bounds; clamped all the same, so that the line reads back.
    const int32_t start = std::clamp(game.StartLevel, 0, TopLevel);
    // The level reached is clamped from the clamped start, since the reader refuses a level below
    // the start: start 5 and reached 3 are written as 5 and 5. The score needs no clamp, as the
    // reader takes the whole 32-bit range.
    for (const int64_t n : {int64_t{start}, int64_t{std::clamp(game.LevelReached, start, TopLevel)},
                            int64_t{game.Score}, int64_t{std::max(game.RowsSolved, 0)},
                            int64_t{std::max(game.WrongBits, 0)}, std::max<int64_t>(game.PlayedMs, 0)}) {
        out += '\t';
        AppendNumber(out, n);
    }
    out += game.Finished ? "\tfull\t" : "\tleft\t";
    if (detail)
        AppendRows(out, game.Rows);
    else
        out += NoDetail;
    out += '\n';
    return out;
}

// A whole field of decimal digits, with a minus sign only where allowed, within [lo, hi].
template <class T>
bool ReadNumber(std::string_view field, T lo, T hi, T& value)
{
    if (field.empty() || field.front() == '+')
        return false;
    // Read as 64 bits and checked against the bounds before it is narrowed, so "300" for a uint8_t
    // is refused and does not wrap to 44.
    int64_t n = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), n);
    if (error != std::errc() || end != field.data() + field.size() || n < int64_t{lo} || n > int64_t{hi})
        return false;
    value = static_cast<T>(n);
    return true;
}

// Does not check the length of `text`: the caller must know that at + count lies within it.
bool ReadDigits(std::string_view text, size_t at, size_t count, unsigned& value)
{
    value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + static_cast<unsigned>(text[i] - '0');
    }
    return true;
}

bool ReadUtc(std::string_view text, int64_t& when)
{
    // 2024-05-01T07:15:30Z
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text[19] != 'Z')
        return false;
    unsigned y, mo, d, h, mi, s;
    if (!ReadDigits(text, 0, 4, y) || !ReadDigits(text, 5, 2, mo) || !ReadDigits(text, 8, 2, d) ||
        !ReadDigits(text, 11, 2, h) || !ReadDigits(text, 14, 2, mi) || !ReadDigits(text, 17, 2, s))
        return false;
    const std::chrono::year_month_day date{std::chrono::year(static_cast<int>(y)), std::chrono::month(mo),
                                           std::chrono::day(d)};
    // date.ok() refuses days such as 30 February, and must come before sys_days, which needs a
    // valid date.
    if (y < 1970 || !date.ok() || h > 23 || mi > 59 || s > 59)
        return false;
    const auto days = std::chrono::sys_days(date).time_since_epoch().count();
    when = int64_t{days} * 86400 + h * 3600 + mi * 60 + s;
    return true;
}

bool ReadOffset(std::string_view text, int32_t& offset)
{
    // +03:00
    if (text.size() != 6 || (text[0] != '+' && text[0] != '-') || text[3] != ':')
        return false;
    unsigned h, m;
    if (!ReadDigits(text, 1, 2, h) || !ReadDigits(text, 4, 2, m) || m > 59)
        return false;
    // The sign is applied after the cast, as h and m are unsigned. "-03:30" gives -(3 * 3600 + 30
    // * 60) = -12600, while "+18:30" gives 66600, over the bound of 64800, and is refused.
    offset = static_cast<int32_t>(h * 3600 + m * 60) * (text[0] == '-' ? -1 : 1);
    return offset >= -LargestOffset && offset <= LargestOffset;
}

bool ReadKind(std::string_view word, THistoryKind& kind)
{
    // A new kind must be added to this list as well as to HistoryKindWord, or its lines would be
    // written but not read.
    for (const THistoryKind k : {THistoryKind::Record, THistoryKind::Practice, THistoryKind::HardPractice})
        if (word == HistoryKindWord(k)) {
            kind = k;
            return true;
        }
    return false;
}

bool ReadRow(std::string_view item, THistoryRow& row)
{
    const size_t first = item.find(':');
    const size_t second = first == std::string_view::npos ? first : item.find(':', first + 1);
    if (second == std::string_view::npos)
        return false;
    return ReadNumber<uint8_t>(item.substr(0, first), 1, 254, row.Target) &&
           ReadNumber<uint32_t>(item.substr(first + 1, second - first - 1), 0, HistorySolveMsCap, row.SolveMs) &&
           ReadNumber<uint8_t>(item.substr(second + 1), 0, 255, row.WrongBits);
}

bool ReadRows(std::string_view field, int32_t solved, std::vector<THistoryRow>& rows)
{
    rows.clear();
    if (field == NoDetail)
        return true;
    // `solved` must not be negative here; Parse has checked it by the time it reads the rows.
    const size_t expected = std::min(static_cast<size_t>(solved), HistoryDetailRows);
    if (expected == 0)
        return field.empty();
    rows.reserve(expected);
    size_t at = 0;
    for (;;) {
        const size_t space = field.find(' ', at);
        THistoryRow row;
        // The count is checked before the row is read, so one row too many is refused. At the last
        // row `space` is npos and substr takes the rest of the field. A doubled or trailing space
        // makes an empty item, which ReadRow refuses.
        if (rows.size() == expected || !ReadRow(field.substr(at, space - at), row))
            return false;
        rows.push_back(row);
        if (space == std::string_view::npos)
            return rows.size() == expected;
        at = space + 1;
    }
}

bool ReadEnd(std::string_view word, bool& finished)
{
    finished = word == "full";
    return finished || word == "left";
}

bool Parse(std::string_view line, THistoryGame& game)
{
    std::array<std::string_view, FieldCount> f;
    size_t at = 0;
    for (size_t i = 0; i < FieldCount; ++i) {
        const size_t tab = line.find('\t', at);
        // Each of the first 12 fields must end at a tab and the last must not, so a line with too
        // few or too many fields is refused.
        if ((tab == std::string_view::npos) != (i == FieldCount - 1))
            return false;
        f[i] = line.substr(at, tab - at);
        at = tab + 1;
    }
    // The order matters: the start level is the lower bound of the level reached, and the count of
    // solved rows tells ReadRows how many to expect. Reading stops at the first bad field, so
    // after false `game` may hold a mix of this line and the one before.
    return f[0] == "1" && ReadUtc(f[1], game.WhenUtc) && ReadOffset(f[2], game.OffsetSeconds) &&
           Unescape(f[3], game.User) && ReadKind(f[4], game.Kind) &&
           ReadNumber<int32_t>(f[5], 0, TopLevel, game.StartLevel) &&
           ReadNumber<int32_t>(f[6], game.StartLevel, TopLevel, game.LevelReached) &&
           ReadNumber<int32_t>(f[7], INT32_MIN, INT32_MAX, game.Score) &&
           ReadNumber<int32_t>(f[8], 0, INT32_MAX, game.RowsSolved) &&
           ReadNumber<int32_t>(f[9], 0, INT32_MAX, game.WrongBits) &&
           ReadNumber<int64_t>(f[10], 0, INT64_MAX, game.PlayedMs) && ReadEnd(f[11], game.Finished) &&
           ReadRows(f[12], game.RowsSolved, game.Rows);
}

} // namespace

std::string HistoryLine(const THistoryGame& game) { return Line(game, true); }

std::string HistorySummaryLine(const THistoryGame& game) { return Line(game, false); }

bool ParseHistoryLine(std::string_view line, THistoryGame& game) noexcept
{
    // A line another program ended with CR LF is read as well.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    try {
        return line.size() < HistoryLineCap && Parse(line, game);
    } catch (...) {
        // Only memory can run out here.
        return false;
    }
}

std::string HistoryUtcText(int64_t whenUtc)
{
    using namespace std::chrono;
    const sys_seconds when{seconds(whenUtc)};
    // The floor gives the day and the remainder the time within it: 86401 is day 1 and one second,
    // "1970-01-02T00:00:01Z".
    const sys_days day = floor<days>(when);
    const year_month_day date(day);
    const hh_mm_ss time(when - day);
    std::string out;
    // The year is not padded, so the text has its fixed 20 characters only for years 1000 to 9999;
    // Line clamps its times to 1970 to 9999.
    AppendNumber(out, static_cast<int>(date.year()));
    out += '-';
    AppendTwoDigits(out, static_cast<unsigned>(date.month()));
    out += '-';
    AppendTwoDigits(out, static_cast<unsigned>(date.day()));
    out += 'T';
    AppendTwoDigits(out, static_cast<unsigned>(time.hours().count()));
    out += ':';
    AppendTwoDigits(out, static_cast<unsigned>(time.minutes().count()));
    out += ':';
    AppendTwoDigits(out, static_cast<unsigned>(time.seconds().count()));
    out += 'Z';
    return out;
}

std::string HistoryOffsetText(int32_t offsetSeconds)
{
    // Works on the size of the offset and puts the sign in front, so -12600 becomes 210 minutes
    // and "-03:30". Odd seconds are dropped: 10830 gives "+03:00".
    const int32_t minutes = (offsetSeconds < 0 ? -offsetSeconds : offsetSeconds) / 60;
    std::string out(1, offsetSeconds < 0 ? '-' : '+');
    AppendTwoDigits(out, static_cast<unsigned>(minutes / 60));
    out += ':';
    AppendTwoDigits(out, static_cast<unsigned>(minutes % 60));
    return out;
}

std::string_view HistoryKindWord(THistoryKind kind)
{
    switch (kind) {
    case THistoryKind::Practice: return "practice";
    case THistoryKind::HardPractice: return "hard";
    case THistoryKind::Record: break;
    }
    return "record";
}
