// The pause cover's words, which the renderer draws and a screen reader reads: one set, so both say the same.
#pragma once

#include <QString>
#include <QStringList>

namespace CoverTexts {

QString PauseWord();
// How to go on.
QString GoOn();
QString NewGameLink();
// The keys, one line each as the cover draws them.
QStringList KeyLines();
// The keys as one sentence after another.
QString Keys();
// The whole cover as one text, top to bottom.
QString Reading();

} // namespace CoverTexts
