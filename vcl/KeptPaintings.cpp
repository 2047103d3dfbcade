/*
 * Replaces a control's drawing by a pixel copy when state, place, image format and the pixels
 * beneath all match a kept painting. Paint first asks TargetOf whether the target's pixels can be
 * read and compared, then searches the list. On a miss it copies the ground, draws, copies the
 * result and packs both through one ColourTable. The list is ordered by last use, and its end is
 * dropped while the total exceeds the budget.
 */
#include "KeptPaintings.h"

#include <QPaintEngine>
#include <QPainter>
#include <array>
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
  // Only a shift by whole pixels maps `r` onto pixels one to one; a shift of 10.5 or a scaling
  // would not.
  if (t.type() > QTransform::TxTranslate || t.dx() != int(t.dx()) || t.dy() != int(t.dy()))
    return nullptr;
  auto* image = static_cast<QImage*>(engine->paintDevice());
  at = r.translated(int(t.dx()), int(t.dy()));
  // Clipping, opacity or another composition mode would shape the result without being part of the
  // state. The system clip must equal `at`: under a smaller one part of the drawing would be
  // missing from the copy that is kept.
  if (image->depth() != 32 || image->devicePixelRatio() != 1 || p.hasClipping() ||
      p.opacity() != 1 || p.compositionMode() != QPainter::CompositionMode_SourceOver ||
      !image->rect().contains(at) || engine->systemClip() != QRegion(at))
    return nullptr;
  return image;
}

// Row y counts from the top of `at`, and the pointer starts at its left edge. constScanLine leaves
// shared image data shared, where scanLine in the other overload detaches it.
const QRgb* Row(const QImage& image, const QRect& at, int y) {
  return reinterpret_cast<const QRgb*>(image.constScanLine(at.top() + y)) + at.left();
}
QRgb* Row(QImage& image, const QRect& at, int y) {
  return reinterpret_cast<QRgb*>(image.scanLine(at.top() + y)) + at.left();
}

std::vector<QRgb> Copy(const QImage& image, const QRect& at) {
  std::vector<QRgb> out(std::size_t(at.width()) * std::size_t(at.height()));
  for (int y = 0; y < at.height(); ++y)
    std::memcpy(out.data() + std::size_t(y) * std::size_t(at.width()), Row(image, at, y),
                std::size_t(at.width()) * sizeof(QRgb));
  return out;
}

// The pixels as indices into `colours`, one table for every call on the same
// object; false once more than 256 colours came.
class ColourTable {
 public:
  explicit ColourTable(std::vector<QRgb>& colours) : colours_(colours) { slots_.fill(kFree); }
  // New colours are appended, so a second call goes on with the first one's table. After false,
  // `out` is filled only in part and must be dropped.
  bool Index(const std::vector<QRgb>& pixels, std::vector<std::uint8_t>& out) {
    out.resize(pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      const QRgb c = pixels[i];
      // The top 10 bits of the 32-bit product give a slot from 0 to 1023; a slot taken by another
      // colour sends the search to the next. At most 256 of the 1024 slots fill, so the search
      // always ends.
      std::size_t s = (c * 0x9E3779B1u) >> (32 - kBits);
      while (slots_[s] != kFree && colours_[slots_[s]] != c) s = (s + 1) % slots_.size();
      if (slots_[s] == kFree) {
        // Indices 0 to 255 fit a byte; the 257th colour does not.
        if (colours_.size() == 256) return false;
        slots_[s] = std::uint16_t(colours_.size());
        colours_.push_back(c);
      }
      out[i] = std::uint8_t(slots_[s]);
    }
    return true;
  }

 private:
  static constexpr int kBits = 10;
  static constexpr std::uint16_t kFree = 0xFFFF;
  std::vector<QRgb>& colours_;
  std::array<std::uint16_t, 1 << kBits> slots_;
};

template <typename T>
void Free(std::vector<T>& v) {
  // clear() would keep the capacity, which Bytes() counts; the swap gives the memory back.
  std::vector<T>().swap(v);
}
}  // namespace

// Paint adds this figure on keeping and subtracts it on dropping, so a painting must not change
// its size in between.
std::size_t KeptPaintings::Kept::Bytes() const {
  return std::size_t(state.size()) +
         (colours.capacity() + ground32.capacity() + painted32.capacity()) * sizeof(QRgb) +
         ground.capacity() + painted.capacity() + sizeof(Kept);
}

bool KeptPaintings::Kept::Under(const QImage& image) const {
  const std::size_t w = std::size_t(at.width());
  for (int y = 0; y < at.height(); ++y) {
    const QRgb* row = Row(image, at, y);
    const std::size_t from = std::size_t(y) * w;
    if (colours.empty()) {
      if (std::memcmp(row, ground32.data() + from, w * sizeof(QRgb)) != 0) return false;
      continue;
    }
    const std::uint8_t* in = ground.data() + from;
    for (std::size_t x = 0; x < w; ++x)
      if (colours[in[x]] != row[x]) return false;
  }
  return true;
}

// Writes without checks: `at` must lie within the image and the format must be the kept one, as
// Paint has tested by then.
void KeptPaintings::Kept::Into(QImage& image) const {
  const std::size_t w = std::size_t(at.width());
  for (int y = 0; y < at.height(); ++y) {
    QRgb* row = Row(image, at, y);
    const std::size_t from = std::size_t(y) * w;
    if (colours.empty()) {
      std::memcpy(row, painted32.data() + from, w * sizeof(QRgb));
      continue;
    }
    const std::uint8_t* in = painted.data() + from;
    for (std::size_t x = 0; x < w; ++x) row[x] = colours[in[x]];
  }
}

void KeptPaintings::Paint(QPainter& p, const QRect& r, const QByteArray& state,
                          const std::function<void()>& draw) {
  QRect at;
  QImage* image = TargetOf(p, r, at);
  if (!image) {
    draw();
    return;
  }
  // The cheap comparisons come first, the pixels last. The splice moves the hit to the front
  // without copying it.
  for (auto it = kept_.begin(); it != kept_.end(); ++it)
    if (it->at == at && it->format == image->format() && it->state == state && it->Under(*image)) {
      it->Into(*image);
      kept_.splice(kept_.begin(), kept_, it);
      return;
    }
  // The ground has to be copied before draw() paints over it.
  Kept k{state, at, image->format(), {}, {}, {}, Copy(*image, at), {}};
  draw();
  k.painted32 = Copy(*image, at);
  ColourTable table(k.colours);
  if (table.Index(k.ground32, k.ground) && table.Index(k.painted32, k.painted)) {
    Free(k.ground32);
    Free(k.painted32);
    k.colours.shrink_to_fit();
  } else {
    // Empty `colours` is what tells Under and Into to use the 32-bit pixels, so the half-filled
    // table must go.
    Free(k.colours);
    Free(k.ground);
    Free(k.painted);
  }
  bytes_ += k.Bytes();
  kept_.push_front(std::move(k));
  // A painting larger than the whole budget goes at once too; it is on the screen image already.
  while (bytes_ > budget_ && !kept_.empty()) {
    bytes_ -= kept_.back().Bytes();
    kept_.pop_back();
  }
}

const QByteArray& FontKeys::Of(const QFont& font) {
  // Without `known_`, a first font equal to the default one would get the empty key. The reference
  // returned shows the new key after a call with another font.
  if (!known_ || font != font_) {
    font_ = font;
    key_ = font.key().toUtf8();
    known_ = true;
  }
  return key_;
}
