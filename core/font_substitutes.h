// The Windows fonts the layouts name, mapped once onto their metric twins, for every window and every drawing.
#pragma once

void InstallFontSubstitutes();
