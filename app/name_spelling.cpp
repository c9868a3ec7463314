// Writing out the German letters code page 1251 lacks, so that a name keeps its letters rather than "?".
#include "app/name_spelling.h"

#include <algorithm>
#include <iterator>

namespace {

struct TSpelling {
    char16_t Letter;
    const char* Written;
};

constexpr TSpelling Spellings[] = {
    {u'ä', "ae"}, {u'ö', "oe"}, {u'ü', "ue"}, {u'ß', "ss"},
    {u'Ä', "Ae"}, {u'Ö', "Oe"}, {u'Ü', "Ue"}, {u'ẞ', "SS"},
};

// The pointer leads into the constant table, so it stays valid; null means the letter is kept as
// it is.
const TSpelling* SpellingOf(QChar c)
{
    const auto* found = std::find_if(std::begin(Spellings), std::end(Spellings),
                                     [c](const TSpelling& s) { return c == QChar(s.Letter); });
    return found == std::end(Spellings) ? nullptr : found;
}

} // namespace

QString SpelledForTable(const QString& name)
{
    QString spelled;
    // A lower bound: each letter written out adds one more, so "Jörg" with 4 letters becomes
    // "Joerg" with 5.
    spelled.reserve(name.size());
    for (const QChar c : name) {
        if (const TSpelling* spelling = SpellingOf(c))
            spelled += QLatin1String(spelling->Written);
        else
            spelled += c;
    }
    return spelled;
}

// A found entry's pointer counts as true, so this answer and SpelledForTable rest on the same
// lookup.
bool NeedsSpelling(const QString& name) { return std::any_of(name.begin(), name.end(), SpellingOf); }
