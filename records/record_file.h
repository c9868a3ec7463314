// The record file: where it lives, its scrambled byte format, the record line and the default table.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "records/record_lines.h"

class TRandom;

// The generator's state before the first byte is scrambled, the same for reading and writing.
constexpr uint32_t ScrambleSeed = 0x2F6B1D93u;

inline constexpr const char* RecordFileName = "zelmar.dat";

// A table this game makes is a few hundred bytes; a larger file than this is not one and is never read whole.
constexpr size_t RecordFileCap = size_t{1} << 20;

// "zelmar.dat" in the folder of the running executable.
QString DefaultRecordPath();

// The table used whenever the file gives none.
const TRecordLines& DefaultRecords();

// The length of the lines joined with CR LF.
size_t JoinedSize(const TRecordLines& lines) noexcept;
// Lines joined with CR LF, none after the last.
std::string JoinRecords(const TRecordLines& lines);
// The inverse of JoinRecords: only the pair CR LF separates, so there is always at least one line.
TRecordLines SplitRecords(std::string_view text);

// XORs each byte with one draw of Random(256) from a generator at ScrambleSeed; applying it twice restores the data.
void Scramble(std::string& data);
// Blanks as the file holds them from byte `from` up to `to`: what a table's last line grows by when padded.
std::string ScrambledBlanks(size_t from, size_t to);
// Leaves the game's generator where scrambling this many bytes would, without drawing: every read and every
// write of the table leaves it there, whatever the table's size or fate.
void LeaveGeneratorAsSaved(TRandom& random, size_t bytes);

// The score a line ranks by, read from its first five characters; 0 when they hold no whole number.
int32_t LineScore(std::string_view line);
// The score right-aligned in five characters and one blank, longer scores pushing the blank right.
std::string ScoreField(int32_t score);
// The score field followed by the name; line breaks in the name become blanks, as they would split the line.
std::string RecordLine(int32_t score, std::string_view name);

// The whole content of an open regular file of at most RecordFileCap bytes; nothing when it is larger,
// is no regular file, or gives fewer bytes than its size.
std::optional<std::string> ReadRecordBytes(int fd);

// Fills the lines from the file, or with the default table when it gives none; takes no lock and writes nothing.
// Returns false when a file exists but could not be read; never throws.
bool LoadRecordFile(const QString& path, TRecordLines& lines) noexcept;
