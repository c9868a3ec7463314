// The test main of the floors below the windows: a plain application object.
#include <QApplication>

#include "tests/support/test_main.h"

int main(int argc, char** argv) { return RunTestsUnder<QApplication>(argc, argv); }
