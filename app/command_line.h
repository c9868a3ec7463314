// The program's command line: the game to start, the drawing scale, or a line to print instead of playing.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "engine/game_options.h"
#include "view/look.h"

enum class TCommandAction {
    Play,
    Help,    // print the usage, exit 0
    Version, // print the version, exit 0
    Report,   // print the history as CSV, exit 0
    NewTable, // make a class's table and history at TablePath, exit 0
    Misuse,  // print the error and the usage hint on stderr, exit 2
};

struct TCommandLine {
    TCommandAction Action = TCommandAction::Play;
    TGameOptions Options;
    // 0 leaves the scale to the desktop.
    double Scale = 0;
    // None leaves the look to the player's settings.
    std::optional<TLook> Look;
    // For NewTable: the table's path as given.
    QString TablePath;
    // For Misuse: one line saying what was wrong.
    QString Error;
};

// Exit status of a command line that could not be understood.
constexpr int MisuseStatus = 2;

// Reads the arguments, the program's name first. Needs no application object.
TCommandLine ParseCommandLine(const QStringList& arguments);
// The arguments as the system passed them, before any application object exists.
QStringList CommandLineArguments(int argc, char** argv);

QString UsageText();
QString VersionLine();

// Prints what a non-playing command line asks for and returns the exit status.
int AnswerCommandLine(const TCommandLine& line);
// Asks Qt to draw every window at the scale given, if one was given; call before the application object.
void UseScale(double scale);
