// Named places in the handlers Qt calls where a test can make the next call fail; the program arms none.
#pragma once

#include <string>

// Makes the next pass through the named place throw a fault (an EZelmarError with the place's name).
void ArmFault(const std::string& place);
// Disarms every place.
void DisarmFaults();
// A handler's own first step: throws when a test armed this place, and disarms it.
void FaultPoint(const char* place);
