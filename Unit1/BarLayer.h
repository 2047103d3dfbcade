#pragma once
// What the bar chart left in its picture, so that the next step of p or of a
// limit draws only the bar tops that moved: the axes, grid and labels are the
// canvas's kept ground, drawn again only for another n, y scale or palette.
// What lies over the bars is taken back where it was drawn.
#include <cstdint>
#include <optional>
#include <vector>

#include "vcl/gfx/Graphics.h"

struct TBarLayer {
  struct Key {
    std::uint32_t n;
    int yscale;
    TColor ground, axis;
    bool operator==(const Key&) const = default;
  };
  struct Bar {
    int top;  // the first row of the bar; the baseline for none
    TColor colour;
  };
  std::optional<Key> key;  // the ground kept for these; none: draw it anew
  std::vector<Bar> bars;
  // B(n; p1) as drawn beside and over the bars: its tops (the baseline for
  // none; empty when not drawn) and colours. While it stays, only the outcomes
  // whose bar moved are drawn anew.
  struct Outline {
    std::vector<int> tops;
    TColor line = 0, fill = 0;
    bool operator==(const Outline&) const = default;
  };
  Outline outline;
  std::vector<TRect> over;   // what was drawn after it: a marking, a simulation
  std::uint64_t serial = 0;  // the canvas's serial when the chart was done
};
