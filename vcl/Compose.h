#pragma once
// An area of a window as it composes it, as a picture of its own.
#include "gfx/Bitmaps.h"

class TForm;

// The area of the window's client coordinates as the window paints it under
// its widgets, with its pictures but without its frames (TBevel).
TBitmap ComposePictures(TForm& form, const TRect& area);
