#include "Bitmaps.h"

#include <QImage>
#include <QImageReader>

#include "QtBridge.h"

TBitmap::TBitmap() : image_(std::make_unique<QImage>()) {}
TBitmap::TBitmap(const QImage& image) : image_(std::make_unique<QImage>(image)) {}
TBitmap::~TBitmap() = default;
TBitmap::TBitmap(const TBitmap& other) : image_(std::make_unique<QImage>(*other.image_)) {}
TBitmap& TBitmap::operator=(const TBitmap& other) {
  *image_ = *other.image_;
  return *this;
}
int TBitmap::Width() const { return image_->width(); }
int TBitmap::Height() const { return image_->height(); }
TColor TBitmap::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return clBlack;
  return TColor(image_->pixel(x, y) & 0xFFFFFFu);
}

QImage ReadPicture(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  QImage image = reader.read();
  if (image.isNull()) image.load(path);  // not a PNG after all: let Qt find out
  return image;
}
