#pragma once
// The whole program at a whole factor, as QT_SCALE_FACTOR makes it: every
// widget and text drawn larger, the chart's pictures in blocks of their own
// pixels. Qt takes the factor only when the application object is made, so a
// change at run time starts the program anew in the state it shows.

// The largest factor the program offers.
inline constexpr int kMostScale = 4;

struct PixelSize {
  int width = 0, height = 0;
};

// The largest factor from 1 to `most` at which a window of `window` pixels
// (its size at factor 1) fits into `available`; 0 when not even 1 does.
int FittingScale(PixelSize available, PixelSize window, int most = kMostScale);
