// The ranking rule of the record table.
#include "records/record_ranking.h"

#include <algorithm>

namespace {

// The first line that scores strictly lower than the result: the place the result takes.
TRecordLines::const_iterator FirstLower(const TRecordLines& lines, int32_t score)
{
    return std::find_if(lines.begin(), lines.end(), [score](std::string_view each) { return LineScore(each) < score; });
}

} // namespace

bool EarnsAPlace(const TRecordLines& lines, int32_t score) { return FirstLower(lines, score) != lines.end(); }

bool InsertResult(TRecordLines& lines, int32_t score, const std::string& line)
{
    const auto lower = FirstLower(lines, score);
    if (lower == lines.end())
        return false;
    lines.insert(lower, line);
    if (lines.size() > RecordTableSize)
        lines.pop_back();
    return true;
}
