// zelmar --report: the history as CSV on standard output, before any window and without a display.
#pragma once

#include <optional>
#include <string>

#include "records/not_kept.h"
#include "records/record_place.h"

// The CSV of the games in the history at the place, only those of `user` when one is given; the reason when
// the history could not be read is left in `trouble`, and whether it was there at all in `found`.
std::string HistoryReport(const TRecordPlace& place, const std::optional<std::string>& user, TTableTrouble& trouble,
                          bool* found = nullptr);

// Exit status of a report whose history could not be read.
constexpr int UnreadableHistoryStatus = 3;

// Prints the class history as CSV when there is one the player may read (the teacher may), or else the
// player's own history (this login's games), and returns the exit status; makes the application object it
// needs, which needs no display.
int PrintHistoryReport(int argc, char** argv, bool perUserTable);
