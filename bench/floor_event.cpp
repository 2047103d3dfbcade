// The tight floor's event inside a benchmark program: floor.cpp itself, its own
// main renamed, so the in-process floor and the stand-alone one are the same code.
#define main redraw_floor_main
#include "floor.cpp"
#undef main

#include "floor_event.h"

void FloorStart(int yscaleOfTheEvent) {
  mode = "full";
  yscale = yscaleOfTheEvent;
  fill_all();
}

void FloorEvent(std::size_t e, double p) { one_event(e, p); }
