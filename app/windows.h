// The program's five windows, created once at start-up and reached through one reference each.
#pragma once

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

// Creates the five windows in their order and wires them together; the first game is the one asked for.
void CreateWindows(const TGameOptions& options);
// Destroys them in reverse order.
void DestroyWindows();
