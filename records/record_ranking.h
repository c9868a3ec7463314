// Where a result goes in the table: before the first line that scores lower, with ten lines kept.
#pragma once

#include <cstdint>
#include <string>

#include "records/record_file.h"

constexpr size_t RecordTableSize = 10;

// Whether some line scores strictly lower than the result.
bool EarnsAPlace(const TRecordLines& lines, int32_t score);
// Inserts the new line at its place, keeping at most ten lines by dropping the last one once; false when
// no line scores lower.
bool InsertResult(TRecordLines& lines, int32_t score, const std::string& line);
