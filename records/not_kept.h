// Why a finished game's result could not be kept in the table, and the sentence that tells the player.
#pragma once

#include <QString>
#include <optional>

enum class TNotKept {
    Unreadable,      // the table exists but cannot be read, or is too large to be one
    Unwritable,      // neither the table nor its folder may be written
    DiskFull,        // no room for the table, by the disk, a quota or a file size limit
    NoHome,          // the user has no home, so no data folder
    NotAbsolute,     // the Records/Table setting is not a path from the root
    NoFolder,        // the folder the table belongs in does not exist, or a file stands in its place
    NoLock,          // another game held the table for too long
    SaveFailed,      // writing failed for any other reason
    IsFolder,        // a folder stands where the table belongs
    IsPipe,          // a pipe stands there
    IsSocket,        // a socket stands there
    IsDevice,        // a device stands there
    PlantedLink,     // a link another user put in a folder others can write: never followed
    ForeignOnTheWay, // a folder or link of another user on the way to the table: never passed
    ForeignTable,    // the table is a file of a user whose files the game does not write there
    HardLinked,      // the table has other names too: writing it would change another file
    ClassTableLink,  // the class table's path passes a link root does not own
    TooManyLinks,    // more links on the way than any setup needs, or a loop of them
    ClassTableMissing, // the class table does not exist: only the teacher makes it
    ChangedElsewhere, // another program changed the table once the result was written
    SettingNotText,  // the Records/Table setting is not valid UTF-8
    SettingControl,  // the Records/Table setting holds a control character, a line break say
    SettingNoFolder, // the folder of the table the Records/Table setting names does not exist
};

// What an operation on the table leaves: nothing, or the reason a result could not be kept.
using TTableTrouble = std::optional<TNotKept>;

// The caption of the message that tells the player.
QString NotKeptCaption();
// One plain sentence naming the reason and the table's path.
QString NotKeptSentence(TNotKept why, const QString& path);
