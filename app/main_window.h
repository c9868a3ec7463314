// The main window as the program makes it: fonts and pictures readied beside its set-up.
#pragma once

#include <memory>

#include "app/main_form.h"
#include "engine/game_options.h"

// The font database fills, and the window's pictures are read, on threads of their own while its widgets are set
// up; the application object must exist.
std::unique_ptr<TMainForm> MakeMainWindow(const TGameOptions& options = {}, TLook look = TLook::Standard);
