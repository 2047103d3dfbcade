#pragma once
// What the benchmarks over the real windows share; their main (WindowsMain.cpp)
// makes the program's windows offscreen before the benchmarks run.

constexpr int kHeaviestN = 200, kHeaviestYScale = 500;

// n = 200, y scale 500, range 0 .. 200, both overlays on, the main window shown
// (a shown window also collects the areas to repaint).
void HeaviestState(int n = kHeaviestN);
