#include "Bitmaps.h"

#include <QImage>
#include <QPainter>

#include "vcl/Form.h"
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

TBitmap ComposePictures(TForm& form, const TRect& area) {
  QImage image(area.Right - area.Left, area.Bottom - area.Top, QImage::Format_RGB32);
  image.fill(ToQColor(form.Color()));
  QPainter painter(&image);
  painter.translate(-area.Left, -area.Top);
  for (TGraphicControl* g : form.Graphics())
    if (g->Visible() && !dynamic_cast<TBevel*>(g)) g->Paint(painter);
  painter.end();
  return TBitmap(image);
}
