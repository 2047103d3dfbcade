#pragma once
// Pixel pictures held by value, outside any control.
#include <memory>
#include <string>

#include "Graphics.h"

class QImage;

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
