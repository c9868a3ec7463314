// Writing the table while its lock is held: replaced through a temporary file, written in place, or created whole.
#pragma once

#include <string>

#include "records/not_kept.h"
#include "records/table_lock.h"

struct TWritten {
    TTableTrouble Trouble;
    // The table was missing, and another game created it meanwhile: nothing was written. Read it and merge again.
    bool CreatedElsewhere = false;
};

// Writes the scrambled bytes as the table's whole content, the way its owner and folder allow.
TWritten WriteLockedTable(const TTableLock& lock, const std::string& data);

// The name pattern of the temporary files this game writes beside the table, `name` being the table's.
bool IsOwnTemporaryName(const std::string& name, const std::string& entry);
