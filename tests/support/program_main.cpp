// The test main of the suites of the whole program: the game's application object, and the game's language.
#include "app/language.h"
#include "tests/support/test_main.h"
#include "ui/application.h"

int main(int argc, char** argv)
{
    // Russian, as the program speaks it in the C locale, its texts with a count taking Russian's forms; a suite
    // on another desktop chooses its language again.
    return RunTestsUnder<TApplication>(argc, argv, [] {
        UseLanguage(TLanguage::Russian);
        InstallLanguage();
    });
}
