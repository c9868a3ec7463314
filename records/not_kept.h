// Why a finished game's result could not be kept in the table, and the sentence that tells the player.
#pragma once

#include <QString>
#include <optional>

enum class TNotKept {
    Unreadable,  // the table exists but cannot be read, or is too large to be one
    Unwritable,  // neither the table nor its folder may be written, or a planted link stands in its place
    DiskFull,    // no room for the table, by the disk, a quota or a file size limit
    NoHome,      // the user has no home, so no data folder
    NotAbsolute, // the table's path does not start at the root
    NoFolder,    // the folder the table belongs in does not exist
    NoLock,      // another game held the table for too long
    SaveFailed,  // writing failed for any other reason
};

// What an operation on the table leaves: nothing, or the reason a result could not be kept.
using TTableTrouble = std::optional<TNotKept>;

// The caption of the message that tells the player.
QString NotKeptCaption();
// One plain sentence naming the reason and the table's path.
QString NotKeptSentence(TNotKept why, const QString& path);
