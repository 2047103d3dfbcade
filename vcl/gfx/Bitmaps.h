#pragma once
// Pixel pictures outside a window: an area of a window as it composes it.
#include <memory>
#include <string>

#include "Graphics.h"

class QImage;
class TForm;

class TBitmap {
 public:
  TBitmap();
  explicit TBitmap(const QImage& image);
  ~TBitmap();
  TBitmap(const TBitmap&);
  TBitmap& operator=(const TBitmap&);
  int Width() const;
  int Height() const;
  TColor Pixel(int x, int y) const;  // clBlack outside
  const QImage& Image() const { return *image_; }

 private:
  std::unique_ptr<QImage> image_;
};

// The area of the window's client coordinates as the window paints it under
// its widgets, with its pictures but without its frames (TBevel).
TBitmap ComposePictures(TForm& form, const TRect& area);
