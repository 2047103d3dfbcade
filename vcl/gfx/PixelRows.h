#pragma once
// Internal to the layer: every hand-written loop over a row of pixels, in one
// style (GCC vector types, loaded and stored through memcpy, which the
// compiler turns into unaligned vector moves). Qt's own routines cost a library
// call per row, more than the few pixels of a glyph or a rectangle's edge; these are
// held to Qt's own pixels by the tests named at each.
#include <QImage>
#include <QRgb>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace PixelRows {

using Quad = std::uint32_t __attribute__((vector_size(16)));  // four pixels
using Bytes = std::uint8_t __attribute__((vector_size(16)));  // sixteen indexed pixels

template <typename V, typename T>
inline V Load(const T* p) {
  V v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
template <typename V, typename T>
inline void Store(T* p, const V& v) {
  std::memcpy(p, &v, sizeof v);
}
inline Quad Four(std::uint32_t v) { return Quad{v, v, v, v}; }

// Whether every bit of the 16-byte comparison result is set: all lanes matched.
inline bool AllSet(const void* mask) {
  std::uint64_t halves[2];
  std::memcpy(halves, mask, sizeof halves);
  return (halves[0] & halves[1]) == ~std::uint64_t(0);
}

// `count` pixels of 32 bits set to v, four a store: the canvas's clears and
// filled rectangles are long spans, and at -O2 a plain loop stores one pixel
// a turn.
// Held by CanvasTest.RectangleCoversHalfOpenAreaBorderInPenInsideInBrush and
// IndexedCanvasTest.DrawsThePixelsOfA32BitPicture.
inline void FillPixels(std::uint32_t* p, int count, std::uint32_t v) {
  const Quad q = Four(v);
  int i = 0;
  for (; i + 4 <= count; i += 4) Store(p + i, q);
  for (; i < count; ++i) p[i] = v;
}

// `rows` rows of `n` pixels set to `colour`, each `stride` bytes below the
// last, for rows of any width from 1 up; stores may overlap: the rest of a row
// is its last pixels written again. Nothing is written beside the rows. What a
// row needs is decided once: most rectangles filled are a changed text's, a
// dozen rows of a few dozen pixels.
// Held by GlyphPicturesTest.FillsEveryWidthAsQtFills.
inline void FillRows(uchar* row, qsizetype stride, int n, int rows, QRgb colour) {
  const Quad four = Four(colour);
  const auto at = [&](int y) { return reinterpret_cast<QRgb*>(row + y * stride); };
  if (n < 4) {
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < n; ++x) at(y)[x] = colour;
  } else if (n <= 8) {
    for (int y = 0; y < rows; ++y) Store(at(y), four), Store(at(y) + n - 4, four);
  } else if (n <= 16) {
    for (int y = 0; y < rows; ++y) {
      QRgb* const to = at(y);
      Store(to, four), Store(to + 4, four), Store(to + n - 8, four), Store(to + n - 4, four);
    }
  } else {
    for (int y = 0; y < rows; ++y) {
      QRgb* const to = at(y);
      int x = 0;
      for (; x + 16 <= n; x += 16)
        Store(to + x, four), Store(to + x + 4, four), Store(to + x + 8, four),
            Store(to + x + 12, four);
      if (x < n)
        Store(to + n - 16, four), Store(to + n - 12, four), Store(to + n - 8, four),
            Store(to + n - 4, four);
    }
  }
}

// `n` pixels copied, for the few of a glyph's row; from four on by vectors,
// the last four again, overlapping. The rows must not overlap.
// Held by GlyphPicturesTest.CopiesGiveQtsOwnPixels.
inline void CopyRow(QRgb* to, const QRgb* from, int n) {
  if (n < 4) {
    for (int x = 0; x < n; ++x) to[x] = from[x];
    return;
  }
  int x = 0;
  for (; x + 4 <= n; x += 4) Store(to + x, Load<Quad>(from + x));
  if (x < n) Store(to + n - 4, Load<Quad>(from + n - 4));
}

// `rows` rows of 4 <= n <= 8 pixels, as most glyphs have: four from the left
// and four from the right of each, overlapping. `down` and `across` are the
// strides of target and source in pixels.
// Held by GlyphPicturesTest.CopiesGiveQtsOwnPixels.
inline void CopyShortRows(QRgb* to, qsizetype down, const QRgb* from, int across, int n, int rows) {
  for (int y = 0; y < rows; ++y, to += down, from += across) {
    const Quad a = Load<Quad>(from);
    const Quad b = Load<Quad>(from + n - 4);
    Store(to, a);
    Store(to + n - 4, b);
  }
}

// Qt's blend of an opaque pen over an opaque pixel by a glyph's coverage a
// (0..255), for all four bytes at once: (pen * a + pixel * (255 - a)) / 255,
// rounded as Qt rounds. Held by GlyphPicturesTest.CopiesGiveQtsOwnPixels.
inline QRgb Blend(QRgb pen, QRgb pixel, std::uint32_t a) {
  const std::uint32_t b = 255 - a;
  std::uint32_t lo = (pen & 0xff00ffu) * a + (pixel & 0xff00ffu) * b;
  lo = ((lo + ((lo >> 8) & 0xff00ffu) + 0x800080u) >> 8) & 0xff00ffu;
  std::uint32_t hi = ((pen >> 8) & 0xff00ffu) * a + ((pixel >> 8) & 0xff00ffu) * b;
  hi = (hi + ((hi >> 8) & 0xff00ffu) + 0x800080u) & 0xff00ff00u;
  return hi | lo;
}

// Copies the pixels of `in` that are not `key` (alpha ignored; key opaque) to
// `out`, made opaque. Four pixels a turn, and none written where all four are
// the key: a picture laid over others is mostly its key colour.
// Held by PaintOrderTest.TransparentPictureKeysAlikeIntoImagesAndOtherDevices.
inline void KeyedRow(const QRgb* in, QRgb* out, int count, QRgb key) {
  const Quad opaque = Four(0xFF000000u);
  const Quad keys = Four(key);
  int x = 0;
  for (; x + 4 <= count; x += 4) {
    const Quad a = Load<Quad>(in + x) | opaque;
    const Quad isKey = a == keys;  // all bits set where the key is
    if (AllSet(&isKey)) continue;
    const Quad d = Load<Quad>(out + x);
    Store(out + x, (d & isKey) | (a & ~isKey));
  }
  for (; x < count; ++x) {
    const QRgb px = in[x] | 0xFF000000u;
    if (px != key) out[x] = px;
  }
}

// The same for a picture of a byte a pixel, `colours` its table made opaque
// (see OpaqueColours): sixteen pixels at a glance, skipped where all hold the
// key's index. Held by PaintOrderTest.TransparentPictureKeysAlikeIntoImagesAndOtherDevices.
inline void KeyedRow(const std::uint8_t* in, QRgb* out, int count, const QRgb* colours,
                     std::uint8_t keyIndex) {
  const QRgb key = colours[keyIndex];
  Bytes keys;
  std::memset(&keys, keyIndex, sizeof keys);
  int x = 0;
  for (; x + 16 <= count; x += 16) {
    const Bytes isKey = Load<Bytes>(in + x) == keys;
    if (AllSet(&isKey)) continue;
    // Without a branch per pixel: where an overlay's line runs, key and line
    // alternate as no predictor foresees.
    for (int i = x; i < x + 16; ++i) {
      const QRgb c = colours[in[i]];
      out[i] = c != key ? c : out[i];
    }
  }
  for (; x < count; ++x) {
    const QRgb c = colours[in[x]];
    out[x] = c != key ? c : out[x];
  }
}

// Every pixel of an indexed row through its table; sixteen of one index (the
// ground, a wide filled rectangle) are stored four at a time.
// Held by PaintOrderTest.IndexedPictureCopiesItsPixelsIntoEveryFormat.
inline void OpaqueRow(const std::uint8_t* in, QRgb* out, int count, const QRgb* colours) {
  int x = 0;
  for (; x + 16 <= count; x += 16) {
    const Bytes a = Load<Bytes>(in + x);
    Bytes first;
    std::memset(&first, in[x], sizeof first);
    const Bytes same = a == first;
    if (AllSet(&same)) {
      const Quad q = Four(colours[in[x]]);
      for (int i = 0; i < 16; i += 4) Store(out + x + i, q);
      continue;
    }
    for (int i = x; i < x + 16; ++i) out[i] = colours[in[i]];
  }
  for (; x < count; ++x) out[x] = colours[in[x]];
}

// The colour table of an indexed picture made opaque, 256 entries long.
inline void OpaqueColours(const QImage& picture, QRgb (&colours)[256]) {
  const int count = std::min(picture.colorCount(), 256);
  for (int i = 0; i < count; ++i) colours[i] = picture.color(i) | 0xFF000000u;
  std::fill(colours + count, colours + 256, 0xFF000000u);
}

}  // namespace PixelRows
