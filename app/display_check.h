// A desktop without a display: one line and exit status 1 instead of Qt's abort.
#pragma once

// Exit status when no display can be reached.
constexpr int NoDisplayStatus = 1;

// Installs a message handler for the life of the program. Qt's fatal report that no platform could start
// becomes "zelmar: нет доступа к дисплею" (in the program's language, chosen before this call) and
// _exit(NoDisplayStatus); the warnings Qt gives just before it are left out, and every other message goes on as before.
void ExitQuietlyWithoutDisplay();
