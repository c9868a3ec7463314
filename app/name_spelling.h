// A name as the table's code page 1251 can hold it: the German letters it lacks written out as German does.
#pragma once

#include <QString>

// The name with ä, ö, ü and ß written ae, oe, ue and ss (Ä as Ae, ẞ as SS); everything else as it is.
QString SpelledForTable(const QString& name);

// Whether the name holds a letter that SpelledForTable writes out.
bool NeedsSpelling(const QString& name);
