// The test main of the windows' floors: the game's own application object, which no handler's fault crosses.
#include "tests/support/test_main.h"
#include "ui/application.h"

int main(int argc, char** argv) { return RunTestsUnder<TApplication>(argc, argv); }
