// The language the suite's locale asks for, as the suite itself reads it.
#pragma once

#include "app/language.h"

// Russian for ru_* and the C locale, Ukrainian for uk_*, German for de_*, English for en_*.
TLanguage LocalesLanguage();
