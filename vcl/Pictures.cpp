// Controls the window paints itself: the frame and the picture.
#include <QImage>
#include <QImageReader>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "Controls.h"
#include "QtBridge.h"

TBevel::TBevel(TForm* form, const TControlProps& props) : TGraphicControl(form, props) {}

void TBevel::Paint(QPainter& painter) {
  if (width_ <= 0 || height_ <= 0) return;
  // Two 1-pixel outlines, each (width-1) x (height-1): shadow at the control's
  // corner, highlight one pixel further right and down.
  auto outline = [&](int x, int y, int w, int h, TColor c) {
    const QColor q = ToQColor(c);
    painter.fillRect(QRect(x, y, w, 1), q);
    painter.fillRect(QRect(x, y + h - 1, w, 1), q);
    painter.fillRect(QRect(x, y, 1, h), q);
    painter.fillRect(QRect(x + w - 1, y, 1, h), q);
  };
  outline(left_, top_, width_ - 1, height_ - 1, clBtnShadow);
  outline(left_ + 1, top_ + 1, width_ - 1, height_ - 1, clBtnHighlight);
}

QImage ReadPicture(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  QImage image = reader.read();
  if (image.isNull()) image.load(path);  // not a PNG after all: let Qt find out
  return image;
}

// The stored picture is decoded when first needed: most belong to windows
// that are hidden at start, and decoding them all would slow the start.
TImage::TImage(TForm* form, const TControlProps& props)
    : TGraphicControl(form, props), stored_(props.Picture), transparent_(props.Transparent) {}

TImage::~TImage() = default;

void TImage::Load() const {
  if (stored_.empty()) return;
  const std::string path = std::move(stored_);
  stored_.clear();
  const QImage loaded = ReadPicture(QString::fromStdString(path));
  if (loaded.isNull()) {
    // A missing resource must not stop the window: the control stays empty.
    qWarning("TImage: cannot load %s", path.c_str());
  } else {
    picture_ = std::make_unique<QImage>(loaded.convertToFormat(QImage::Format_RGB32));
  }
}

bool TImage::HasPicture() const {
  Load();
  return picture_ != nullptr;
}

const QImage* TImage::Picture() const {
  Load();
  return picture_.get();
}

TCanvas* TImage::Canvas() {
  Load();
  if (!canvas_) {
    if (!picture_) {
      picture_ =
          std::make_unique<QImage>(std::max(width_, 1), std::max(height_, 1), QImage::Format_RGB32);
      picture_->fill(ToQColor(clWhite));
    }
    canvas_ = std::make_unique<TCanvas>(picture_.get());
    canvas_->SetOnChange([this] { PictureChanged(); });
    PictureChanged();
  }
  return canvas_.get();
}

void TImage::LoadPicture(const std::string& path) {
  stored_.clear();  // the stored picture, not yet decoded, must not come back over this one
  const QImage loaded = ReadPicture(QString::fromStdString(path));
  if (loaded.isNull()) {
    qWarning("TImage: cannot load %s", path.c_str());
    return;
  }
  if (picture_)
    *picture_ = loaded.convertToFormat(QImage::Format_RGB32);  // the canvas keeps drawing here
  else
    picture_ = std::make_unique<QImage>(loaded.convertToFormat(QImage::Format_RGB32));
  PictureChanged();
}

void TImage::PictureChanged() {
  keyedStale_ = true;
  if (!repaintPending_) {
    repaintPending_ = true;
    Invalidate();
  }
}

namespace {

// Copies the pixels of `in` that are not `key` (alpha ignored) to `out`, made
// opaque. Four pixels a turn, and none written where all four are the key: an
// overlay is mostly its key colour.
void KeyedRow(const QRgb* in, QRgb* out, int count, QRgb key) {
  using Quad = std::uint32_t __attribute__((vector_size(16)));
  const Quad opaque = {0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u};
  const Quad keys = {key, key, key, key};
  int x = 0;
  for (; x + 4 <= count; x += 4) {
    Quad a;
    std::memcpy(&a, in + x, sizeof a);
    a |= opaque;
    const Quad isKey = a == keys;  // all bits set where the key is
    std::uint64_t halves[2];
    std::memcpy(halves, &isKey, sizeof halves);
    if ((halves[0] & halves[1]) == ~std::uint64_t(0)) continue;
    Quad d;
    std::memcpy(&d, out + x, sizeof d);
    d = (d & isKey) | (a & ~isKey);
    std::memcpy(out + x, &d, sizeof d);
  }
  for (; x < count; ++x) {
    const QRgb px = in[x] | 0xFF000000u;
    if (px != key) out[x] = px;
  }
}

}  // namespace

// The picture's pixels other than its key straight into the image the painter
// draws on (a window's buffer, too): no keyed copy, no blending. Only where the
// painter maps pixels one to one (an image of 32 bits, no scaling); false
// leaves it to the general path.
bool TImage::PaintKeyedInto(QPainter& painter) {
  QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
  if (!device || device->devType() != QInternal::Image) return false;
  auto* target = static_cast<QImage*>(device);
  const QImage::Format f = target->format();
  if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 &&
      f != QImage::Format_ARGB32_Premultiplied)
    return false;
  const QTransform t = painter.deviceTransform();
  if (target->devicePixelRatio() != 1 || t.type() > QTransform::TxTranslate ||
      t.dx() != std::trunc(t.dx()) || t.dy() != std::trunc(t.dy()))
    return false;
  const QImage& picture = *picture_;
  const int w = picture.width(), h = picture.height();
  QRegion area(QRect(left_, top_, std::min(width_, w), std::min(height_, h)));
  if (painter.hasClipping()) area &= painter.clipRegion();
  const QPoint offset(int(t.dx()), int(t.dy()));
  area.translate(offset);
  area &= target->rect();
  const QRgb key = picture.pixel(0, h - 1) | 0xFF000000u;
  const int originX = left_ + offset.x(), originY = top_ + offset.y();
  uchar* bits = target->bits();
  const qsizetype bpl = target->bytesPerLine();
  for (const QRect& r : area)
    for (int y = r.top(); y <= r.bottom(); ++y)
      KeyedRow(
          reinterpret_cast<const QRgb*>(picture.constScanLine(y - originY)) + r.left() - originX,
          reinterpret_cast<QRgb*>(bits + y * bpl) + r.left(), r.width(), key);
  return true;
}

void TImage::Paint(QPainter& painter) {
  repaintPending_ = false;
  Load();
  if (!picture_) return;
  const QImage* source = picture_.get();
  if (transparent_) {
    if (PaintKeyedInto(painter)) {
      keyed_.reset();  // not needed while painters take this path
      return;
    }
    if (keyedStale_ || !keyed_) {
      const QImage& picture = *picture_;
      const int w = picture.width(), h = picture.height();
      if (!keyed_ || keyed_->size() != picture.size())
        keyed_ = std::make_unique<QImage>(w, h, QImage::Format_ARGB32_Premultiplied);
      // The key colour is the bottom-left pixel as it is now; opaque RGB32
      // pixels are valid premultiplied ones as they stand.
      const QRgb key = picture.pixel(0, h - 1) | 0xFF000000u;
      for (int y = 0; y < h; ++y) {
        auto in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        auto out = reinterpret_cast<QRgb*>(keyed_->scanLine(y));
        for (int x = 0; x < w; ++x) {
          const QRgb px = in[x] | 0xFF000000u;
          out[x] = px == key ? 0u : px;
        }
      }
      keyedStale_ = false;
    }
    source = keyed_.get();
  }
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.setClipRect(QRect(left_, top_, width_, height_),
                      painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
  painter.drawImage(QPoint(left_, top_), *source);
  painter.restore();
}
