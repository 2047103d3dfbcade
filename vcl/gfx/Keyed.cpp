/*
 * Copies a picture to 32 bits with its bottom-left colour made transparent, comparing final
 * colours rather than table indices.
 */
#include "Keyed.h"

#include "PixelRows.h"

void KeyedCopy(const QImage& picture, QImage& keyed, QImage::Format format) {
  const int w = picture.width(), h = picture.height();
  if (keyed.size() != picture.size() || keyed.format() != format) keyed = QImage(w, h, format);
  const bool indexed = picture.format() == QImage::Format_Indexed8;
  QRgb colours[256] = {};
  if (indexed) PixelRows::OpaqueColours(picture, colours);
  const QRgb key = KeyColour(picture);
  for (int y = 0; y < h; ++y) {
    const uchar* line = picture.constScanLine(y);
    auto out = reinterpret_cast<QRgb*>(keyed.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const QRgb px =
          indexed ? colours[line[x]] : reinterpret_cast<const QRgb*>(line)[x] | 0xFF000000u;
      // Both sides are opaque here, so two table entries of the same colour both vanish, and the
      // top byte cannot cause a mismatch.
      out[x] = px == key ? 0u : px;
    }
  }
}
