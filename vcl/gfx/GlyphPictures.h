#pragma once
// Internal to the layer: single lines of text for views that draw many texts
// anew at every step of a drag. Qt lays out and blends every glyph of every
// text each time, which costs more than the rest of such a view; here each
// glyph is drawn by Qt once per quarter-pixel position, text colour and ground,
// and its pixels are copied from then on.
#include <QFont>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QRect>
#include <QRgb>
#include <QStringView>
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Rects.h"
#include "ShortArray.h"

class QPainter;
class QImage;

class GlyphPictures {
 public:
  // One line, its glyphs side by side from the pen at 0 as the font's advances
  // place them (no shaping: the texts of these views need none), each pen
  // position at a quarter pixel, where Qt places glyphs anyway.
  struct Line {
    ShortArray<quint32, 16> glyphs;
    ShortArray<int, 16> quarters;  // each glyph's pen position, in quarter pixels
    int width = 0;                 // in quarter pixels
  };

  // Where the painter's pixels can be written directly: a 32-bit image in
  // device pixels, moved by whole pixels, clipped to one rectangle. Taken once
  // per paint; an empty one leaves every glyph and fill to the painter.
  struct Target {
    QImage* image = nullptr;
    uchar* bits = nullptr;  // the image's, taken once: each bits() asks whether to detach
    qsizetype stride = 0;
    int format = 0;
    QPoint offset;  // device = logical + offset
    QRect clip;     // in device pixels
    // Qt paints a region of several rectangles: the target is usable only
    // narrowed to one of them.
    bool several = false;
    static Target Of(QPainter& painter);
    // Narrowed to `rect`, one of the rectangles of the region being painted
    // (logical coordinates).
    Target Within(const QRect& rect) const;
    explicit operator bool() const { return image != nullptr && !several; }
  };

  // The font of the next lines; the pictures of another font are dropped.
  void Use(const QFont& font);
  const QRawFont& Raw() const { return raw_; }
  // The line's baseline below its top, in whole pixels.
  int Ascent() const { return ascent_; }
  int Height() const { return ascent_ + descent_; }

  // False, and the line left empty, for a text with a character the font has
  // no glyph for: that one needs Qt's font fallback.
  bool Lay(QStringView text, Line& line);
  bool Lay(std::string_view utf8, Line& line);

  // An opaque fill, written directly where the target allows.
  static void Fill(QPainter& painter, const Target& target, const QRect& r, QRgb colour);

  // Draws the line with its pen at x4 quarter pixels and its baseline at
  // `baseline` (logical coordinates) in `pen`, over `plain`, a rectangle that
  // holds nothing but `ground` (both opaque). Glyphs that would leave `plain`
  // are clipped to it.
  void Draw(QPainter& painter, const Target& target, const Line& line, int x4, int baseline,
            QRgb pen, QRgb ground, const QRect& plain);

  // How far left of its pen's whole pixel any glyph laid out or drawn so far
  // reaches (0 or less): no glyph of a line from glyph i on covers a pixel left
  // of glyph i's pen by more.
  int LeftReach() const { return std::min(reach_, outlines_.left); }

  // The first pixel column in which line `b` drawn with its pen at bx4 may
  // differ from line `a` at ax4 (quarter pixels): left of it both are the
  // same glyphs at the same places, so their pixels are the same.
  int FirstChange(const Line& a, int ax4, const Line& b, int bx4) const {
    const std::size_t both = std::min(a.glyphs.size(), b.glyphs.size());
    const quint32 *ag = a.glyphs.data(), *bg = b.glyphs.data();
    const int *aq = a.quarters.data(), *bq = b.quarters.data();
    std::size_t same = 0;
    while (same < both && ag[same] == bg[same] && ax4 + aq[same] == bx4 + bq[same]) ++same;
    const auto pen = [](const Line& l, int x4, std::size_t i) {
      return (x4 + (i < l.quarters.size() ? l.quarters[i] : l.width)) >> 2;
    };
    return std::min(pen(a, ax4, same), pen(b, bx4, same)) + LeftReach();
  }

  // The pixels any drawing of the line may cover, from the outlines of the
  // glyphs laid out so far: known without their pictures.
  QRect Bound(const Line& line, int x4, int baseline) const {
    if (line.glyphs.empty()) return {};
    return QRect(
        QPoint(((x4 + line.quarters.front()) >> 2) + outlines_.left, baseline + outlines_.top),
        QPoint(((x4 + line.quarters.back()) >> 2) + outlines_.right, baseline + outlines_.bottom));
  }

 private:
  // One glyph at one quarter position, as Qt draws it on the ground: the box of
  // the pixels it covers, relative to the pen's whole pixel and the baseline.
  struct Picture {
    std::int16_t left = 0, top = 0;
    std::uint16_t width = 0, height = 0;
    // Its first pixel in its shading's pictures, row by row, width * height:
    // the colour (the ground where nothing is covered) and the coverage.
    std::uint32_t at = 0;
    bool usable = false;  // false: Qt draws this glyph itself, every time
  };
  // The pictures of every glyph in one pen on one ground, in one pixel format.
  struct Shading {
    QRgb pen, ground;
    int format;
    // Qt's pixels are the plain blend of pen and ground by coverage, so a glyph
    // that covers pixels of its neighbour is blended over them here as Qt would.
    bool blends = true;
    // All pictures' pixels side by side: the few dozen glyphs of a view's
    // texts share a few cache lines' worth of memory instead of a vector each.
    std::vector<QRgb> colour;
    std::vector<std::uint8_t> coverage;
    std::unordered_map<std::uint32_t, Picture> pictures;  // glyph * 4 + quarter
    // The last pictures asked for, by the key's low bits, held here and not
    // pointed to: most lines use a dozen glyphs, and the map costs more than
    // their pixels.
    struct Recent {
      std::uint32_t key = ~std::uint32_t(0);  // no glyph's
      Picture picture;
    };
    std::array<Recent, 256> recent{};
  };
  Shading& ShadingFor(QRgb pen, QRgb ground, int format);
  // A picture not among the recent ones; Draw looks there itself for every
  // glyph, so that the pictures' pixels stay where it last found them.
  [[gnu::noinline]] const Picture& PictureMade(Shading& shading, quint32 glyph, int quarter);
  Picture Draw(Shading& shading, quint32 glyph, int quarter) const;
  void DrawByQt(QPainter& painter, const QList<quint32>& glyphs, const QList<QPointF>& at, QRgb pen,
                const QRect& plain) const;
  QRect QtBox(quint32 glyph, QPointF at) const;
  void DrawLineByQt(QPainter& painter, const Line& line, int x4, int baseline, QRgb pen,
                    const QRect& plain) const;

  QFont font_;
  QRawFont raw_;
  int ascent_ = 0, descent_ = 0;
  struct Glyph {
    quint32 index = 0;
    qreal advance = -1;  // -1: not looked up yet
    // The advance in 64ths of a pixel, as the font engine holds it; -1 where
    // it is no whole number of them: then the pen is summed in qreal.
    int advance64 = -1;
  };
  Glyph Find(char32_t c);
  Glyph ascii_[128];
  std::unordered_map<char32_t, Glyph> others_;
  std::vector<Shading> shadings_;
  std::size_t pictureCount_ = 0;
  int reach_ = 0;
  // What every glyph found may cover, relative to its pen's whole pixel and
  // the baseline.
  Box outlines_;
};
