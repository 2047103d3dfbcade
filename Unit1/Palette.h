#pragma once
// The chart's colours by their roles, handed to zeichnen, gausszeichnen and
// poissonzeichnen; the formula panels come in a picture per palette.
#include <string_view>

#include "vcl/gfx/DrawingTypes.h"

struct TChartPalette {
  TColor Ground;     // behind the bars
  TColor Axis;       // axis, grid lines and every label
  TColor Bars;       // outcomes outside the range
  TColor RangeBars;  // outcomes in the summation range
  TColor Normal;     // the normal curve and the variance in its panel
  TColor Poisson;    // the Poisson polyline
  std::string_view NormalPanel;
  std::string_view PoissonPanel;
  TColor Frequencies;      // a simulation's relative frequencies and their line
  TColor Alternative;      // the outlines of B(n; p1), a test's true distribution
  TColor AlternativeFill;  // its bars in the acceptance region, filled lightly
  bool operator==(const TChartPalette&) const = default;
};

// Today's screen colours.
inline constexpr TChartPalette kScreenPalette{clBlack,
                                              clYellow,
                                              clAqua,
                                              clRed,
                                              clLime,
                                              clFuchsia,
                                              ":/images/normal_panel.png",
                                              ":/images/poisson_panel.png",
                                              clWhite,
                                              RGB(255, 160, 0),
                                              RGB(96, 64, 0)};

// For paper and for a projector in a bright room.
inline constexpr TChartPalette kLightPalette{clWhite,
                                             clBlack,
                                             RGB(0, 0, 160),
                                             RGB(220, 0, 0),
                                             RGB(0, 128, 0),
                                             RGB(160, 0, 160),
                                             ":/images/normal_panel_light.png",
                                             ":/images/poisson_panel_light.png",
                                             RGB(230, 120, 0),
                                             RGB(0, 150, 150),
                                             RGB(200, 235, 235)};
