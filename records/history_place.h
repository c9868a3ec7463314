// Where a history lives: beside the table it goes with, in the same folder and by the same rules.
#pragma once

#include "records/record_place.h"

// The file `name` in the folder of the table's place; empty when the table has nowhere to live.
TRecordPlace HistoryPlaceBeside(const TRecordPlace& table, const char* name);
