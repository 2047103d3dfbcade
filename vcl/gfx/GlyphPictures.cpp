#include "GlyphPictures.h"

#include <QGlyphRun>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "PixelRows.h"

namespace {

using PixelRows::Blend;
using PixelRows::CopyRow;
using PixelRows::CopyShortRows;
using PixelRows::FillRows;

// Room around a glyph's box in its picture, so that nothing Qt draws is cut off.
constexpr int kMargin = 4;
// More pictures than the texts of a few views need: then they are all drawn anew.
constexpr std::size_t kMostPictures = 4096;

bool Opaque(QRgb c) { return qAlpha(c) == 255; }

// The next code point of UTF-8 text, or -1 for a malformed sequence.
char32_t NextUtf8(std::string_view s, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = byte(i++);
  if (c < 0x80) return c;
  const int more = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc0 ? 1 : -1;
  if (more < 0 || i + std::size_t(more) > s.size()) return char32_t(-1);
  char32_t v = c & (0x3f >> more);
  for (int k = 0; k < more; ++k) {
    if ((byte(i) & 0xc0) != 0x80) return char32_t(-1);
    v = v << 6 | (byte(i++) & 0x3f);
  }
  return v;
}

char32_t NextUtf16(QStringView s, qsizetype& i) {
  const QChar c = s[i++];
  if (c.isHighSurrogate() && i < s.size() && s[i].isLowSurrogate())
    return QChar::surrogateToUcs4(c, s[i++]);
  return c.unicode();
}

}  // namespace

GlyphPictures::Target GlyphPictures::Target::Of(QPainter& painter) {
  Target t;
  QPaintEngine* engine = painter.paintEngine();
  if (!engine || engine->type() != QPaintEngine::Raster || painter.hasClipping()) return t;
  QPaintDevice* device = engine->paintDevice();
  if (!device || device->devType() != QInternal::Image) return t;
  auto* image = static_cast<QImage*>(device);
  if (image->format() != QImage::Format_RGB32 &&
      image->format() != QImage::Format_ARGB32_Premultiplied)
    return t;
  if (image->devicePixelRatio() != 1.0) return t;
  const QTransform m = painter.deviceTransform();
  if (m.type() > QTransform::TxTranslate || m.dx() != std::floor(m.dx()) ||
      m.dy() != std::floor(m.dy()))
    return t;
  const QRegion system = engine->systemClip();
  t.several = system.rectCount() > 1;
  t.clip = system.isEmpty() ? image->rect() : system.boundingRect() & image->rect();
  t.offset = QPoint(int(m.dx()), int(m.dy()));
  t.image = image;
  t.bits = image->bits();
  t.format = int(image->format());
  t.stride = image->bytesPerLine();
  return t;
}

GlyphPictures::Target GlyphPictures::Target::Within(const QRect& rect) const {
  Target t = *this;
  t.clip = Meet(t.clip, rect.translated(offset));
  t.several = false;
  return t;
}

void GlyphPictures::Use(const QFont& font) {
  if (raw_.isValid() && font == font_) return;
  font_ = font;
  raw_ = QRawFont::fromFont(font);
  ascent_ = qRound(raw_.ascent());
  descent_ = qRound(raw_.descent());
  std::fill(std::begin(ascii_), std::end(ascii_), Glyph{});
  others_.clear();
  shadings_.clear();
  pictureCount_ = 0;
  reach_ = 0;
  outlines_ = Box{};
}

GlyphPictures::Glyph GlyphPictures::Find(char32_t c) {
  Glyph* g = nullptr;
  if (c < 128) {
    g = &ascii_[c];
  } else {
    g = &others_[c];
  }
  if (g->advance >= 0 || g->index) return *g;
  const char32_t one[1] = {c};
  const auto indexes = raw_.glyphIndexesForString(QString::fromUcs4(one, 1));
  // Glyph 0 is the font's box for a missing character: such text needs Qt's
  // fallback fonts.
  if (indexes.size() == 1 && indexes[0] != 0) {
    g->index = indexes[0];
    g->advance = raw_.advancesForGlyphIndexes(indexes).value(0).x();
    const qreal in64 = g->advance * 64;
    if (in64 >= 0 && in64 < (1 << 20) && in64 == std::floor(in64)) g->advance64 = int(in64);
    // As QtBox, with the pen anywhere up to three quarters right of its whole pixel.
    const QRectF box = raw_.boundingRect(g->index);
    const int left = int(std::floor(box.left())) - 1, top = int(std::floor(box.top())) - 1;
    const int right = int(std::ceil(box.right() + 0.75)), bottom = int(std::ceil(box.bottom()));
    outlines_.Add(left, top, right - left + 1, bottom - top + 1);
  } else {
    g->index = 1;  // looked up: missing
    g->advance = -1;
  }
  return *g;
}

namespace {
template <typename Text, typename Next, typename Find>
bool LayOut(Text text, Next next, Find find, GlyphPictures::Line& line) {
  line.glyphs.clear();
  line.quarters.clear();
  line.glyphs.reserve(std::size_t(text.size()));
  line.quarters.reserve(std::size_t(text.size()));
  line.width = 0;
  qreal pen = 0;
  for (decltype(text.size()) i = 0; i < text.size();) {
    const char32_t c = next(text, i);
    const auto g = find(c);
    if (c == char32_t(-1) || g.advance < 0) {
      line.glyphs.clear();
      line.quarters.clear();
      return false;
    }
    line.glyphs.push_back(g.index);
    line.quarters.push_back(qRound(pen * 4));
    pen += g.advance;
  }
  line.width = qRound(pen * 4);
  return true;
}

// A text whose glyphs all advance by whole 64ths of a pixel: the pen is
// summed in those (the sums of qreal are exact as well, and qRound(pen * 4) of
// a pen of m / 64 pixels is (m + 8) >> 4). False at the first glyph that does
// not (glyphAt gives it an advance64 below 0); the line is then unfinished.
template <typename GlyphAt>
bool LayIn64ths(std::size_t n, GlyphAt glyphAt, GlyphPictures::Line& line) {
  line.glyphs.resize(n);
  line.quarters.resize(n);
  quint32* const glyphs = line.glyphs.data();
  int* const quarters = line.quarters.data();
  long long pen64 = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const auto g = glyphAt(i);
    if (g.advance64 < 0) return false;
    glyphs[i] = g.index;
    quarters[i] = int((pen64 + 8) >> 4);
    pen64 += g.advance64;
  }
  line.width = int((pen64 + 8) >> 4);
  return true;
}
}  // namespace

bool GlyphPictures::Lay(QStringView text, Line& line) {
  if (!raw_.isValid()) return false;
  // A caption's characters lie in the first plane, one glyph each.
  const auto glyphOf = [this](char32_t c) {
    return c < 128 && ascii_[c].advance >= 0 ? ascii_[c] : Find(c);
  };
  const auto firstPlane = [&](std::size_t i) {
    const char16_t c = text[qsizetype(i)].unicode();
    return QChar::isSurrogate(c) ? Glyph{} : glyphOf(c);
  };
  if (LayIn64ths(std::size_t(text.size()), firstPlane, line)) return true;
  return LayOut(text, NextUtf16, glyphOf, line);
}

bool GlyphPictures::Lay(std::string_view utf8, Line& line) {
  if (!raw_.isValid()) return false;
  // Number texts are ASCII, their glyphs long known: no decoding, no look-up.
  const auto ascii = [&](std::size_t i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    return c < 128 ? ascii_[c] : Glyph{};
  };
  if (LayIn64ths(utf8.size(), ascii, line)) return true;
  return LayOut(
      utf8, NextUtf8, [this](char32_t c) { return Find(c); }, line);
}

void GlyphPictures::Fill(QPainter& painter, const Target& target, const QRect& r, QRgb colour) {
  if (!target || !Opaque(colour)) {
    painter.fillRect(r, QColor::fromRgba(colour));
    return;
  }
  const QRect d = Meet(r.translated(target.offset), target.clip);
  if (d.isEmpty()) return;
  const qsizetype stride = target.stride;
  FillRows(target.bits + d.top() * stride + d.left() * qsizetype(sizeof(QRgb)), stride, d.width(),
           d.height(), colour);
}

GlyphPictures::Shading& GlyphPictures::ShadingFor(QRgb pen, QRgb ground, int format) {
  for (auto& p : shadings_)
    if (p.pen == pen && p.ground == ground && p.format == format) return p;
  if (shadings_.size() >= 16) {
    shadings_.clear();
    pictureCount_ = 0;
  }
  shadings_.push_back(Shading{pen, ground, format});
  Shading& p = shadings_.back();
  // Whether Qt blends by coverage alone shows in any glyph with edges between
  // pixels; decided before the first glyph can fall on another.
  const Glyph probe = Find(U'0');
  if (probe.advance >= 0) PictureMade(p, probe.index, 1);
  return p;
}

const GlyphPictures::Picture& GlyphPictures::PictureMade(Shading& shading, quint32 glyph,
                                                         int quarter) {
  const std::uint32_t key = glyph * 4 + std::uint32_t(quarter);
  auto& recent = shading.recent[key & 255];
  if (pictureCount_ >= kMostPictures) {
    for (auto& p : shadings_) {
      p.pictures.clear(), p.recent.fill({});
      p.colour.clear(), p.coverage.clear();
    }
    pictureCount_ = 0;
  }
  auto [it, fresh] = shading.pictures.try_emplace(key);
  if (fresh) {
    it->second = Draw(shading, glyph, quarter);
    ++pictureCount_;
    const Picture& p = it->second;
    reach_ = std::min(reach_, p.usable ? (p.width ? p.left : 0)
                                       : int(std::floor(raw_.boundingRect(glyph).left())) - 1);
  }
  recent = {key, it->second};
  return recent.picture;
}

GlyphPictures::Picture GlyphPictures::Draw(Shading& shading, quint32 glyph, int quarter) const {
  Picture p;
  const QRectF box = raw_.boundingRect(glyph);
  const int left = int(std::floor(box.left())), top = int(std::floor(box.top()));
  const int w = int(std::ceil(box.right())) - left + 2 * kMargin;
  const int h = int(std::ceil(box.bottom())) - top + 2 * kMargin;
  // The pen's whole pixel in the picture.
  const QPoint pen(kMargin - left, kMargin - top);
  const auto draw = [&](QImage& image) {
    QPainter painter(&image);
    painter.setPen(QColor::fromRgba(shading.pen));
    QGlyphRun run;
    run.setRawFont(raw_);
    run.setGlyphIndexes({glyph});
    run.setPositions({QPointF(pen.x() + quarter / 4.0, pen.y())});
    painter.drawGlyphRun(QPointF(0, 0), run);
  };
  QImage onGround(w, h, QImage::Format(shading.format));
  onGround.fill(QColor::fromRgba(shading.ground));
  draw(onGround);
  // On a transparent ground the alpha that Qt writes is the coverage itself.
  QImage coverage(w, h, QImage::Format_ARGB32_Premultiplied);
  coverage.fill(Qt::transparent);
  draw(coverage);
  const QRgb ground = reinterpret_cast<const QRgb*>(onGround.constScanLine(0))[0];
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (int y = 0; y < h; ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(coverage.constScanLine(y));
    const auto* c = reinterpret_cast<const QRgb*>(onGround.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      if (qAlpha(a[x])) {
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        if (Blend(shading.pen, ground, qAlpha(a[x])) != c[x]) shading.blends = false;
      } else if (c[x] != ground) {
        return p;  // drawn where nothing is covered: not a blend by coverage
      }
    }
  }
  p.usable = true;
  if (x1 < 0) return p;  // a space
  if (x0 == 0 || y0 == 0 || x1 == w - 1 || y1 == h - 1) {
    p.usable = false;  // may reach beyond the picture
    return p;
  }
  const int width = x1 - x0 + 1, height = y1 - y0 + 1;
  if (width > std::numeric_limits<std::uint16_t>::max() ||
      height > std::numeric_limits<std::uint16_t>::max() ||
      shading.colour.size() + std::size_t(width * height) >
          std::numeric_limits<std::uint32_t>::max()) {
    p.usable = false;
    return p;
  }
  p.left = std::int16_t(x0 - pen.x()), p.top = std::int16_t(y0 - pen.y());
  p.width = std::uint16_t(width), p.height = std::uint16_t(height);
  p.at = std::uint32_t(shading.colour.size());
  for (int y = 0; y < height; ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(coverage.constScanLine(y0 + y)) + x0;
    const auto* c = reinterpret_cast<const QRgb*>(onGround.constScanLine(y0 + y)) + x0;
    for (int x = 0; x < width; ++x) {
      shading.colour.push_back(c[x]);
      shading.coverage.push_back(std::uint8_t(qAlpha(a[x])));
    }
  }
  return p;
}

void GlyphPictures::DrawByQt(QPainter& painter, const QList<quint32>& glyphs,
                             const QList<QPointF>& at, QRgb pen, const QRect& plain) const {
  QGlyphRun run;
  run.setRawFont(raw_);
  run.setGlyphIndexes(glyphs);
  run.setPositions(at);
  painter.setPen(QColor::fromRgba(pen));
  // Clipping costs Qt more than the glyphs: only where they leave their room.
  if (plain.contains(run.boundingRect().toAlignedRect())) {
    painter.drawGlyphRun(QPointF(0, 0), run);
    return;
  }
  painter.save();
  painter.setClipRect(plain, Qt::IntersectClip);
  painter.drawGlyphRun(QPointF(0, 0), run);
  painter.restore();
}

void GlyphPictures::DrawLineByQt(QPainter& painter, const Line& line, int x4, int baseline,
                                 QRgb pen, const QRect& plain) const {
  QList<quint32> glyphs(line.glyphs.begin(), line.glyphs.end());
  QList<QPointF> at;
  at.reserve(glyphs.size());
  for (int q : line.quarters) at.append(QPointF((x4 + q) / 4.0, baseline));
  DrawByQt(painter, glyphs, at, pen, plain);
}

void GlyphPictures::Draw(QPainter& painter, const Target& target, const Line& line, int x4,
                         int baseline, QRgb pen, QRgb ground, const QRect& plain) {
  if (line.glyphs.empty()) return;
  const auto position = [&](std::size_t i) {
    return QPointF((x4 + line.quarters[i]) / 4.0, baseline);
  };
  if (!target || !Opaque(pen) || !Opaque(ground)) {
    DrawLineByQt(painter, line, x4, baseline, pen, plain);
    return;
  }
  Shading& shading = ShadingFor(pen, ground, target.format);
  // Everything the loop reads is held here: the pixels it writes are ints to
  // the compiler, which could otherwise alias the pictures' and lines' fields.
  const qsizetype down = target.stride / qsizetype(sizeof(QRgb));
  // Where the glyphs may write, in logical pixels: Qt clips to the same.
  const QRect room = Meet(target.clip.translated(-target.offset), plain);
  const int roomLeft = room.left(), roomTop = room.top();
  const int roomRight = room.right(), roomBottom = room.bottom();
  QRgb* const bits = reinterpret_cast<QRgb*>(target.bits);
  const int dx = target.offset.x(), dy = target.offset.y();
  const QRgb shadingGround = shading.ground;
  // A glyph whose pen stands left of this covers nothing in the room, as the
  // first glyphs of a changed text, which stay, need not: no picture is asked for.
  const int firstPen = outlines_.left <= outlines_.right ? roomLeft - outlines_.right
                                                         : std::numeric_limits<int>::min();
  const quint32* const glyphs = line.glyphs.data();
  const int* const quarters = line.quarters.data();
  const std::size_t count = line.glyphs.size();
  int reached = std::numeric_limits<int>::min();  // right of every pixel drawn so far
  const QRgb* colours = shading.colour.data();
  const std::uint8_t* coverages = shading.coverage.data();
  for (std::size_t i = 0; i < count; ++i) {
    const quint32 glyph = glyphs[i];
    const int at = x4 + quarters[i];
    if ((at >> 2) < firstPen) continue;
    const std::uint32_t key = glyph * 4 + std::uint32_t(at & 3);
    const auto& recent = shading.recent[key & 255];
    const Picture* found = &recent.picture;
    if (recent.key != key) [[unlikely]] {
      found = &PictureMade(shading, glyph, at & 3);
      colours = shading.colour.data(), coverages = shading.coverage.data();  // may have moved
    }
    const Picture& p = *found;
    const int width = p.width, height = p.height;
    const int left = (at >> 2) + p.left, top = baseline + p.top;
    const bool over = left < reached;
    // A picture made just now may have shown that Qt does not blend.
    if (!p.usable || (over && !shading.blends)) {
      DrawByQt(painter, {glyph}, {position(i)}, pen, plain);
      const QRect drawn = QtBox(glyph, position(i));
      reached = std::max(reached, drawn.right() + 1);
      continue;
    }
    if (width == 0) continue;
    const int before = reached;
    reached = std::max(reached, left + width);
    // Most glyphs: wholly inside the room, on the ground alone, four to eight
    // pixels wide: no clipping to work out.
    if (left >= before && left >= roomLeft && left + width - 1 <= roomRight && top >= roomTop &&
        top + height - 1 <= roomBottom && width >= 4 && width <= 8) {
      CopyShortRows(bits + (top + dy) * down + left + dx, down, colours + p.at, width, width,
                    height);
      continue;
    }
    // The picture's part inside the room.
    const int x0 = std::max(left, roomLeft), x1 = std::min(left + width - 1, roomRight);
    const int y0 = std::max(top, roomTop), y1 = std::min(top + height - 1, roomBottom);
    if (x0 > x1 || y0 > y1) continue;
    const std::size_t from = p.at + std::size_t((y0 - top) * width + (x0 - left));
    const QRgb* const colour = colours + from;
    QRgb* const to = bits + (y0 + dy) * down + x0 + dx;
    // Only the columns that an earlier glyph reached may hold its pixels: those
    // are blended as Qt blends them, the rest hold the ground and take the
    // picture as it is.
    const int blended = over ? std::min(before, x1 + 1) - x0 : 0;
    if (blended > 0) {
      const std::uint8_t* coverage = coverages + from;
      const QRgb* c = colour;
      QRgb* d = to;
      for (int y = y0; y <= y1; ++y, d += down, c += width, coverage += width)
        for (int x = 0; x < blended; ++x) {
          const std::uint32_t a = coverage[x];
          if (a) d[x] = d[x] == shadingGround ? c[x] : Blend(pen, d[x], a);
        }
    }
    const int skip = std::max(blended, 0), n = x1 - x0 + 1 - skip;
    if (n <= 0) continue;
    const QRgb* source = colour + skip;
    QRgb* d = to + skip;
    const int rows = y1 - y0 + 1;
    if (n >= 4 && n <= 8) {
      CopyShortRows(d, down, source, width, n, rows);
      continue;
    }
    for (int y = 0; y < rows; ++y, d += down, source += width) CopyRow(d, source, n);
  }
}

QRect GlyphPictures::QtBox(quint32 glyph, QPointF at) const {
  // Qt's own drawing of a glyph: its outline's box, and a pixel of edge around.
  return raw_.boundingRect(glyph).translated(at).toAlignedRect().adjusted(-1, -1, 1, 1);
}
