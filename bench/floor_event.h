#pragma once
// One event of the tight floor (floor.cpp, mode "full"): the arithmetic, the
// three pictures filled and drawn with plain loops, and their colour-key compose.
#include <cstddef>

void FloorStart(int yscale);
void FloorEvent(std::size_t e, double p);
