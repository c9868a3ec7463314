// What a save written in place may leave when it stops between two of its steps: a table with blanks after it.
#pragma once

#include <string>

#include "records/record_lines.h"

// Whether the lines are these, but for blanks after the last.
inline bool SameButForBlanksAtTheEnd(const TRecordLines& lines, const TRecordLines& these)
{
    if (lines == these)
        return true;
    const std::string& text = lines.Text();
    const std::string& wanted = these.Text();
    return lines.size() == these.size() && text.size() > wanted.size() && text.compare(0, wanted.size(), wanted) == 0 &&
           text.find_first_not_of(' ', wanted.size()) == std::string::npos;
}
