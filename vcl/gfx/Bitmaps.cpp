#include "Bitmaps.h"

#include <QImage>
#include <QImageReader>

#include "QtBridge.h"
#include "ZeroPages.h"

namespace {
constexpr qsizetype kOwnPagesFrom = 32 * 1024;
}  // namespace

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
  // A large picture into pages of its own, which go back whole when it goes:
  // freed on the heap, they would stay the program's.
  QImage image;
  const QSize size = reader.size();
  const QImage::Format format = reader.imageFormat();
  if (format != QImage::Format_Invalid && size.isValid() &&
      qsizetype(size.width()) * size.height() * QImage::toPixelFormat(format).bitsPerPixel() / 8 >=
          kOwnPagesFrom)
    image = ZeroPagedImage(size.width(), size.height(), format);
  if (!reader.read(&image)) image = QImage();
  if (image.isNull()) image.load(path);  // not a PNG after all: let Qt find out
  return image;
}
