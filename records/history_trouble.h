// The player's words for a history that could not be written, read or cleared.
#pragma once

#include <QString>

#include "records/not_kept.h"

QString HistoryNotWrittenCaption();
QString HistoryNotClearedCaption();
// One plain sentence naming the reason and the history's path.
QString HistoryTroubleSentence(TNotKept why, const QString& path);
