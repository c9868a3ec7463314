// Writing the table while its lock is held: replaced through a temporary file, written in place, or created whole.
#pragma once

#include <string>

#include "records/not_kept.h"
#include "records/record_file.h"
#include "records/table_lock.h"

struct TWritten {
    TTableTrouble Trouble;
    // The table was missing, and another game created it meanwhile: nothing was written. Read it and merge again.
    bool CreatedElsewhere = false;
    // The file that was written and now has the table's name, when it was.
    struct stat File {};
};

// Writes the scrambled bytes as the table's whole content, the way its owner and folder allow. Only the
// class's own files are written in place: a regular file of one link (the lock found a regular file, and
// the store judged its owner). In place, a kill between two of its calls leaves the old table or the new
// one, each maybe with blanks after its last line: a table that gets longer is first given blanks, one
// that gets shorter is written with them and then cut. More than `cap` bytes are refused, as they would not be
// read again. The history's file is written the same way.
TWritten WriteLockedTable(const TTableLock& lock, const std::string& data, size_t cap = RecordFileCap);

// The reason a write failed with this errno.
TNotKept WriteFailure(int error);

// The name pattern of the temporary files this game writes beside the table, `name` being the table's.
bool IsOwnTemporaryName(const std::string& name, const std::string& entry);
