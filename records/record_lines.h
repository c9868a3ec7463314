// The table's lines kept as the file's own text, so that their memory is the table's bytes whatever its lines.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

// Record lines in code page 1251, best first: the lines joined with CR LF, none after the last. A megabyte of
// line breaks is half a million lines; as separate strings they would cost tens of megabytes, here one.
// A line never holds CR LF: one that is added with it becomes two lines, as it would on disk.
class TRecordLines {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        const_iterator() = default;
        const std::string_view operator*() const;
        const_iterator& operator++();
        const_iterator operator++(int);
        bool operator==(const const_iterator& other) const { return FIndex == other.FIndex; }
        // Where the line starts in the text, and its place among the lines.
        size_t Offset() const { return FStart; }
        size_t Index() const { return FIndex; }

    private:
        friend class TRecordLines;
        const_iterator(const TRecordLines* lines, size_t index, size_t start);
        size_t End() const;

        const TRecordLines* FLines = nullptr;
        size_t FIndex = 0;
        size_t FStart = 0;
    };
    using iterator = const_iterator;
    using value_type = std::string_view;
    using size_type = size_t;

    TRecordLines() = default;
    TRecordLines(std::initializer_list<std::string_view> lines);
    TRecordLines(size_t count, std::string_view line);
    // The lines of a text, split at each CR LF: there is always at least one, maybe empty.
    static TRecordLines FromText(std::string text);

    size_t size() const { return FCount; }
    bool empty() const { return FCount == 0; }
    const_iterator begin() const { return {this, 0, 0}; }
    const_iterator end() const { return {this, FCount, FText.size()}; }
    const std::string_view front() const { return *begin(); }
    const std::string_view back() const;
    // Lines are read, never changed in place: the views are const so that assigning to one is refused.
    // The line at this place, found from the front.
    const std::string_view operator[](size_t index) const;
    const std::string_view at(size_t index) const;

    void push_back(std::string_view line);
    // Puts the line before `where` (at the end for end()).
    void insert(const_iterator where, std::string_view line);
    void pop_back();
    void clear();
    void swap(TRecordLines& other) noexcept;
    // Room for a few more bytes, so that a result entered into a large table does not copy it.
    void reserve(size_t bytes) { FText.reserve(bytes); }

    // The lines joined with CR LF.
    const std::string& Text() const { return FText; }

    bool operator==(const TRecordLines& other) const = default;

private:
    std::string FText;
    size_t FCount = 0;
};
