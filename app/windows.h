// The program's five windows, created once at start-up and reached through one reference each.
#pragma once

#include <functional>

class TMainForm;
class TEndGameForm;
class THelpForm;
class TRecordForm;
class TNameForm;

extern TMainForm* MainForm;
extern TEndGameForm* EndGameForm;
extern THelpForm* HelpForm;
// RecordForm and NameForm are declared with their classes in records/.

class QIcon;
struct TGameOptions;

// The program's icon in both sizes it ships, 16 and 48 pixels, for a screen of this pixel ratio.
QIcon ProgramIcon(double ratio);

// Creates the main window, whose first game is the one asked for, and then, in their order, the four hidden
// windows: just after the main window's first frame, or a second after start-up if it is never drawn.
void CreateWindows(const TGameOptions& options);
// Runs the step once all five windows exist: at once if they do, otherwise right after the last is made.
void WhenAllWindowsExist(std::function<void()> step);
// Destroys them in reverse order.
void DestroyWindows();
