#pragma once
// What the bar chart left in its picture, so that the next step of p or of a
// limit draws only the bar tops that moved: the axes, grid and labels are the
// canvas's kept ground, drawn again only for another n, y scale or palette.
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
  std::uint64_t serial = 0;  // the canvas's serial when the chart was done
  bool barsOnly = false;     // nothing was drawn over the bars
};
