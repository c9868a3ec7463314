// zelmar --new-table PATH: the teacher's command that makes the class's table and history, before any window.
#pragma once

#include <QString>

// Exit status when a file could not be made.
constexpr int NewTableFailedStatus = 3;

// Makes the files, says on standard output what it made or found, and returns the exit status; makes the
// application object it needs, which needs no display.
int MakeNewTable(int argc, char** argv, const QString& path);
