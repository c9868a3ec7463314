// Fills the font database on a thread of its own while the window that needs it is being made.
#pragma once

#include <thread>

// The first text a program measures waits for fontconfig to read its configuration and for Qt's font
// database to fill, both shared by every thread. Doing that here at once lets the window set up its widgets
// and pictures meanwhile; no font is loaded here. It waits for the thread when it goes.
class TFontWarmUp {
public:
    TFontWarmUp();
    ~TFontWarmUp();
    TFontWarmUp(const TFontWarmUp&) = delete;
    TFontWarmUp& operator=(const TFontWarmUp&) = delete;

private:
    std::thread FThread;
};
