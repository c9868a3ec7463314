// Where this program keeps its table: a class table an administrator names for the machine, or its own place.
#pragma once

#include <QString>
#include <optional>

#include "records/record_place.h"

// The value of Records/Table in the system's Zelmar.conf (/etc/xdg/Zelmar, or along XDG_CONFIG_DIRS); empty when unset.
// A Zelmar.conf that is not a regular file of a few kilobytes is never opened by QSettings: it is named on
// standard error and left out, so that a pipe there cannot stop the game.
QString ClassTableSetting();

// The class table when one is named; else the per-user place for the installed program, or beside it.
TRecordPlace ProgramRecordPlace(bool perUserTable);

// The class history beside the class table, when the setting names one: every game of the class, a summary line
// each, by the same path and write rules as the table.
std::optional<TRecordPlace> ClassHistoryPlace();
