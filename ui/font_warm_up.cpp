// The font warm-up: the thread that fills the font database, joined when the window is made.
#include "ui/font_warm_up.h"

#include <QFontDatabase>
#include <QStringList>
#include <malloc.h>
#include <system_error>

namespace {

void FillFontDatabase() noexcept
{
    try {
        (void)QFontDatabase::families();
    } catch (...) {
        // Only a head start is lost: the window fills the database itself.
    }
}

} // namespace

TFontWarmUp::TFontWarmUp()
{
    try {
        FThread = std::thread(FillFontDatabase);
    } catch (const std::system_error&) {
        // No thread to spare: the database fills where a font is first needed, as always.
    }
}

TFontWarmUp::~TFontWarmUp()
{
    if (FThread.joinable()) {
        FThread.join();
        // Reading the configuration freed much on the thread's own allocator's arena: give it back.
        malloc_trim(0);
    }
}
