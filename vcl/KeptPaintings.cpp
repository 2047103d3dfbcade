#include "KeptPaintings.h"

#include <QPaintEngine>
#include <QPainter>
#include <cstring>

namespace {
// The image the painter writes into and where `r` lies in it, if Qt repaints
// exactly `r` there: then what lay there before is known and what the drawing
// leaves there can be read back.
QImage* TargetOf(const QPainter& p, const QRect& r, QRect& at) {
  const QPaintEngine* engine = p.paintEngine();
  if (!engine || !engine->paintDevice() || engine->paintDevice()->devType() != QInternal::Image)
    return nullptr;
  const QTransform& t = p.deviceTransform();
  if (t.type() > QTransform::TxTranslate || t.dx() != int(t.dx()) || t.dy() != int(t.dy()))
    return nullptr;
  auto* image = static_cast<QImage*>(engine->paintDevice());
  at = r.translated(int(t.dx()), int(t.dy()));
  if (image->depth() != 32 || image->devicePixelRatio() != 1 || p.hasClipping() ||
      p.opacity() != 1 || p.compositionMode() != QPainter::CompositionMode_SourceOver ||
      !image->rect().contains(at) || engine->systemClip() != QRegion(at))
    return nullptr;
  return image;
}

bool SamePixels(const QImage& image, const QRect& at, const QImage& kept) {
  for (int y = 0; y < at.height(); ++y)
    if (std::memcmp(image.constScanLine(at.top() + y) + at.left() * 4, kept.constScanLine(y),
                    std::size_t(at.width()) * 4) != 0)
      return false;
  return true;
}

void CopyInto(const QImage& from, QImage& to, const QRect& at) {
  for (int y = 0; y < at.height(); ++y)
    std::memcpy(to.scanLine(at.top() + y) + at.left() * 4, from.constScanLine(y),
                std::size_t(at.width()) * 4);
}
}  // namespace

void KeptPaintings::Paint(QPainter& p, const QRect& r, const QByteArray& state,
                          const std::function<void()>& draw) {
  QRect at;
  QImage* image = TargetOf(p, r, at);
  if (!image) {
    draw();
    return;
  }
  for (auto it = kept_.begin(); it != kept_.end(); ++it)
    if (it->at == at && it->painted.format() == image->format() && it->state == state &&
        SamePixels(*image, at, it->ground)) {
      CopyInto(it->painted, *image, at);
      kept_.splice(kept_.begin(), kept_, it);
      return;
    }
  Kept k{state, at, image->copy(at), {}};
  draw();
  k.painted = image->copy(at);
  const auto bytes = [](const Kept& k) {
    return std::size_t(k.ground.sizeInBytes() + k.painted.sizeInBytes() + k.state.size()) +
           sizeof(Kept);
  };
  bytes_ += bytes(k);
  kept_.push_front(std::move(k));
  while (bytes_ > budget_ && !kept_.empty()) {
    bytes_ -= bytes(kept_.back());
    kept_.pop_back();
  }
}

const QByteArray& FontKeys::Of(const QFont& font) {
  if (!known_ || font != font_) {
    font_ = font;
    key_ = font.key().toUtf8();
    known_ = true;
  }
  return key_;
}
