// Writing the table while its locks are held: replaced through a temporary file, or written in place.
#pragma once

#include <string>

#include "records/not_kept.h"
#include "records/table_folder.h"
#include "records/table_lock.h"

// Writes the scrambled bytes as the table's whole content, the way its owner and folder allow.
TTableTrouble WriteLockedTable(const TTableFolder& folder, const std::string& name, const TTableLock& lock,
                               const std::string& data);

// The name pattern of the temporary files this game writes beside the table, `name` being the table's.
bool IsOwnTemporaryName(const std::string& name, const std::string& entry);
