/*
 * Tries whole factors from the largest down, so the first fit wins.
 */
#include "app/Zoom.h"

int FittingScale(PixelSize available, PixelSize window, int most) {
  for (int f = most; f >= 1; --f)
    if (window.width * f <= available.width && window.height * f <= available.height) return f;
  return 0;
}
