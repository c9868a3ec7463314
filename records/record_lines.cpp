// TRecordLines: the lines found in the text as they are asked for.
#include "records/record_lines.h"

#include <stdexcept>

namespace {

// Keeps a whole table in one string plus a line count, and finds lines by searching for CR LF.
// Iterators carry a line index and a byte offset, which reading and inserting both use. Any edit
// must keep the count at one more than the breaks in the text, except for an empty list. Views and
// iterators point into that string, so a change to the list can invalidate them.
constexpr std::string_view LineBreak = "\r\n";

size_t CountBreaks(std::string_view text)
{
    size_t breaks = 0;
    for (size_t pos = text.find(LineBreak); pos != std::string_view::npos; pos = text.find(LineBreak, pos + 2))
        ++breaks;
    return breaks;
}

} // namespace

TRecordLines::const_iterator::const_iterator(const TRecordLines* lines, size_t index, size_t start)
    : FLines(lines), FIndex(index), FStart(start)
{
}

size_t TRecordLines::const_iterator::End() const
{
    const size_t end = FLines->FText.find(LineBreak, FStart);
    return end == std::string::npos ? FLines->FText.size() : end;
}

const std::string_view TRecordLines::const_iterator::operator*() const
{
    return std::string_view(FLines->FText).substr(FStart, End() - FStart);
}

TRecordLines::const_iterator& TRecordLines::const_iterator::operator++()
{
    FStart = End() + LineBreak.size();
    ++FIndex;
    // Past the last line the offset would overshoot the text by two; pulling it back makes the
    // iterator match end().
    if (FIndex == FLines->FCount)
        FStart = FLines->FText.size();
    return *this;
}

TRecordLines::const_iterator TRecordLines::const_iterator::operator++(int)
{
    const_iterator before = *this;
    ++*this;
    return before;
}

TRecordLines::TRecordLines(std::initializer_list<std::string_view> lines)
{
    for (const std::string_view line : lines)
        push_back(line);
}

TRecordLines::TRecordLines(size_t count, std::string_view line)
{
    FText.reserve(count * (line.size() + LineBreak.size()));
    for (size_t i = 0; i < count; ++i)
        push_back(line);
}

TRecordLines TRecordLines::FromText(std::string text)
{
    TRecordLines lines;
    lines.FCount = CountBreaks(text) + 1;
    lines.FText = std::move(text);
    return lines;
}

const std::string_view TRecordLines::back() const
{
    const size_t last = FText.rfind(LineBreak);
    return last == std::string::npos ? std::string_view(FText) : std::string_view(FText).substr(last + LineBreak.size());
}

// Each call walks from the front, so the cost grows with the index, and the index is not checked
// here.
const std::string_view TRecordLines::operator[](size_t index) const
{
    const_iterator it = begin();
    for (size_t i = 0; i < index; ++i)
        ++it;
    return *it;
}

const std::string_view TRecordLines::at(size_t index) const
{
    if (index >= FCount)
        throw std::out_of_range("TRecordLines::at");
    return (*this)[index];
}

void TRecordLines::push_back(std::string_view line) { insert(end(), line); }

void TRecordLines::insert(const_iterator where, std::string_view line)
{
    // The count, not the text, tells an empty list from one blank line: adding "" and then "x"
    // gives "\r\nx" and a count of 2.
    if (FCount == 0) {
        FText.assign(line);
    } else if (where.FIndex == FCount) {
        FText.reserve(FText.size() + LineBreak.size() + line.size());
        FText += LineBreak;
        FText += line;
    } else {
        std::string added;
        added.reserve(line.size() + LineBreak.size());
        added += line;
        added += LineBreak;
        FText.insert(where.FStart, added);
    }
    // A line that itself holds a break counts as more: "a\r\nb" adds 2.
    FCount += 1 + CountBreaks(line);
}

void TRecordLines::pop_back()
{
    // A single line has no break before it, so rfind would give npos and erase would throw.
    if (FCount <= 1) {
        clear();
        return;
    }
    FText.erase(FText.rfind(LineBreak));
    --FCount;
}

void TRecordLines::clear()
{
    FText.clear();
    FCount = 0;
}

void TRecordLines::swap(TRecordLines& other) noexcept
{
    FText.swap(other.FText);
    std::swap(FCount, other.FCount);
}
