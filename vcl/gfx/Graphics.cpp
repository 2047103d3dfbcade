/*
 * Draws rectangles, lines and text straight into the pixels of a QImage, and keeps flags per tile
 * so that later calls repaint, refill or restore only what changed. A drawing call usually runs
 * Begin (drop stale knowledge), Ink (colour to stored value), BeginDraw (take the pixels), the
 * fills, and then Changed. Ink goes before BeginDraw because it may replace the picture's pixels.
 * Text is stamped from cached glyph masks, which PrepareTexts can render ahead on a worker thread
 * that is joined before they are read.
 */
#include "Graphics.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <thread>
#include <unordered_map>

#include "Metafile.h"
#include "PixelRows.h"
#include "QtBridge.h"
#include "ZeroPages.h"

// The family is settled at the first call made after the application object exists; fonts
// installed later do not change it.
const QString& WindowFaceFamily() {
  static const QString wanted = QStringLiteral("Liberation Sans");
  // The font database needs the application object; before it, fonts are only named.
  if (!QGuiApplication::instance()) return wanted;
  static const QString family =
      QFontDatabase::families().contains(wanted) ? wanted : QStringLiteral("sans-serif");
  return family;
}

QFont ToQFont(const TFont& font) {
  QString family = QString::fromStdString(font.Name);
  // The layout was made for these two faces; Liberation Sans has their metrics.
  if (family == QLatin1String("MS Sans Serif") || family == QLatin1String("Arial"))
    family = WindowFaceFamily();
  QFont f(family);
  f.setPixelSize(std::max(1, font.Height));
  f.setBold(font.Bold);
  // Every pixel of a text cell must be either the brush or the font colour.
  f.setStyleStrategy(QFont::NoAntialias);
  // Qt drops hinting by default once the screen is scaled; glyphs must keep the
  // same pixels on every screen (this is the system's own light hinting).
  f.setHintingPreference(QFont::PreferVerticalHinting);
  return f;
}

QFont ToQWidgetFont(const TFont& font) {
  QFont f = ToQFont(font);
  f.setStyleStrategy(QFont::PreferDefault);
  return f;
}

namespace {

// Colour aside, the same glyphs.
bool SameFace(const TFont& a, const TFont& b) {
  // These are the fields ToQFont reads. If it came to depend on another, that one must be compared
  // here too, or masks of the wrong glyphs would be reused.
  return a.Name == b.Name && a.Height == b.Height && a.Bold == b.Bold;
}

// The text's glyph pixels in its cell, 255 on 0, at a byte a pixel: up to 1024
// of them stay.
QImage RenderMask(const QFont& font, const QFontMetrics& metrics, const QString& s) {
  // At least one pixel each way: an empty text has no advance, a QImage without area is null, and
  // a null mask already means that nothing was prepared.
  QImage mask(std::max(1, metrics.horizontalAdvance(s)), std::max(1, metrics.height()),
              QImage::Format_RGB32);
  mask.fill(Qt::black);
  QPainter painter(&mask);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(0, metrics.ascent(), s);
  painter.end();
  QImage bytes(mask.size(), QImage::Format_Grayscale8);
  for (int row = 0; row < mask.height(); ++row) {
    auto in = reinterpret_cast<const QRgb*>(mask.constScanLine(row));
    uchar* out = bytes.scanLine(row);
    // RGB32 keeps 0xFF in the top byte even for black, so only the lower 24 bits tell a glyph
    // pixel from the ground.
    for (int col = 0; col < mask.width(); ++col) out[col] = (in[col] & 0xFFFFFFu) ? 255 : 0;
  }
  return bytes;
}

// Masks rendered ahead by a thread of their own. Only the main thread reaches
// this object; the thread writes its masks alone until it is joined.
struct PreparedTexts {
  TFont face;
  std::unordered_map<QString, QImage> masks;
  std::thread worker;

  // Destroying a joinable std::thread ends the program, so the worker is awaited here, while the
  // masks it writes still exist.
  ~PreparedTexts() { Finish(); }
  void Finish() {
    if (worker.joinable()) worker.join();
  }
};

std::unique_ptr<PreparedTexts>& Prepared() {
  static std::unique_ptr<PreparedTexts> prepared;
  return prepared;
}

// The prepared mask of this text in this face, taken out; null if there is none.
QImage TakePreparedMask(const TFont& face, const QString& s) {
  std::unique_ptr<PreparedTexts>& prepared = Prepared();
  if (!prepared || !SameFace(prepared->face, face)) return {};
  // Waits for the whole batch, not just for this text: the masks may be read only after the join.
  prepared->Finish();
  const auto it = prepared->masks.find(s);
  if (it == prepared->masks.end()) return {};
  QImage mask = std::move(it->second);
  prepared->masks.erase(it);
  if (prepared->masks.empty()) prepared.reset();
  return mask;
}

}  // namespace

// Drops an earlier preparation together with the masks nobody took. The face is stored before the
// thread starts, as the worker reads it.
void PrepareTexts(const TFont& font, std::vector<std::string> texts) {
  FinishPreparedTexts();
  auto prepared = std::make_unique<PreparedTexts>();
  prepared->face = font;
  // Qt gives each thread fonts of its own: nothing here is shared with the
  // canvases until the thread is joined.
  prepared->worker = std::thread([p = prepared.get(), texts = std::move(texts)] {
    const QFont qfont = ToQFont(p->face);
    const QFontMetrics metrics(qfont);
    for (const std::string& text : texts) {
      const QString s = QString::fromStdString(text);
      if (!p->masks.contains(s)) p->masks.emplace(s, RenderMask(qfont, metrics, s));
    }
  });
  Prepared() = std::move(prepared);
}

void FinishPreparedTexts() { Prepared().reset(); }

struct TCanvas::FontCache {
  TFont key;
  QFont font;
  QFontMetrics metrics;
  // Each text's glyph pixels in its cell, rendered once: a picture drawn anew
  // at every change mostly writes the texts it wrote before.
  std::unordered_map<QString, QImage> masks;
};

TCanvas::TCanvas(QImage* image) : image_(image) {}
TCanvas::~TCanvas() = default;

// Font is compared at each use, so callers may assign it freely. A new name, height or boldness
// drops the masks; a new colour keeps them, as a mask holds none.
const TCanvas::FontCache& TCanvas::Fonts() const {
  if (!fonts_ || !SameFace(fonts_->key, Font)) {
    QFont font = ToQFont(Font);
    fonts_.reset(new FontCache{Font, font, QFontMetrics(font), {}});
  }
  return *fonts_;
}

int TCanvas::Width() const { return image_->width(); }
int TCanvas::Height() const { return image_->height(); }

TColor TCanvas::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) return clBlack;
  if (image_->format() != QImage::Format_RGB32) return TColor(image_->pixel(x, y) & 0xFFFFFFu);
  auto line = reinterpret_cast<const QRgb*>(image_->constScanLine(y));
  return TColor(line[x] & 0xFFFFFFu);
}

void TCanvas::SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

// The cache key is read after the pixels are written, since taking them for writing changes it;
// read earlier, it would make Begin treat the canvas's own drawing as foreign. The callback comes
// last and sees the new serial.
void TCanvas::Changed() {
  ++serial_;
  key_ = image_->cacheKey();
  if (onChange_) onChange_();
}

void TCanvas::Begin() {
  width_ = image_->width();
  height_ = image_->height();
  // Rounded up, so a partial tile at the edge counts: 100 pixels give (100 + 15) / 16 = 7 tiles.
  const int tx = (width_ + kTile - 1) / kTile, ty = (height_ + kTile - 1) / kTile;
  if (tx != tilesX_ || ty != tilesY_) {
    tilesX_ = tx;
    tilesY_ = ty;
    changed_.assign(std::size_t(tx) * ty, 0);
    inked_.assign(std::size_t(tx) * ty, 0);
    ground_.clear();
    filled_ = false;
  }
  // A foreign change may have altered pixels or the colour table, so the last fill and Ink's
  // remembered values no longer hold.
  if (image_->cacheKey() != key_) {
    filled_ = false;
    inkCount_ = 0;
  }
}

// Relies on the size and grid set by Begin. Ends are exclusive: columns 0 to 16 touch tile 0 only,
// as (16 - 1) / 16 = 0, while 10 to 20 touch tiles 0 and 1.
void TCanvas::Mark(int x1, int y1, int x2, int y2) {
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, width_);
  y2 = std::min(y2, height_);
  if (x1 >= x2 || y1 >= y2) return;
  if (trace_) trace_->push_back({x1, y1, x2, y2});
  for (int ty = y1 / kTile; ty <= (y2 - 1) / kTile; ++ty)
    for (int tx = x1 / kTile; tx <= (x2 - 1) / kTile; ++tx) {
      const std::size_t i = std::size_t(ty) * tilesX_ + tx;
      changed_[i] = inked_[i] = 1;
    }
}

TCanvas::PlainTiles TCanvas::Plain(std::uint32_t v) const {
  if (!filled_ || fillValue_ != v || image_->cacheKey() != key_ ||
      fillIndexed_ != (image_->format() == QImage::Format_Indexed8) ||
      inked_.size() < std::size_t(tilesX_) * std::size_t(tilesY_))
    return {};
  return {inked_.data(), tilesX_, tilesY_};
}

// Clears the changed flags as it collects them, but leaves inked_ for the next refill or restore.
// In a picture 100 pixels wide, tiles 5 and 6 become columns 80 to 100.
std::vector<TRect> TCanvas::TakeChangedTiles() {
  Begin();
  std::vector<TRect> rects;
  const int w = image_->width(), h = image_->height();
  for (int ty = 0; ty < tilesY_; ++ty) {
    std::uint8_t* row = changed_.data() + std::size_t(ty) * tilesX_;
    for (int tx = 0; tx < tilesX_;) {
      // Eight tiles at a glance: most of a row did not change.
      if (std::uint64_t eight = 0;
          tx + 8 <= tilesX_ && (std::memcpy(&eight, row + tx, 8), !eight)) {
        tx += 8;
        continue;
      }
      if (!row[tx]) {
        ++tx;
        continue;
      }
      const int start = tx;
      while (tx < tilesX_ && row[tx]) row[tx++] = 0;
      rects.push_back(
          {start * kTile, ty * kTile, std::min(tx * kTile, w), std::min((ty + 1) * kTile, h)});
    }
  }
  return rects;
}

// In RGB32 the value is the opaque pixel: 0x0000FF gives 0xFF0000FF. In an indexed picture it is
// the colour's place in the table, appended if absent; with 256 entries taken, the picture turns
// into RGB32 instead. Values belong to the format and table they were asked under.
std::uint32_t TCanvas::Ink(TColor c) {
  for (int i = 0; i < inkCount_; ++i)
    if (inks_[i].colour == c) return inks_[i].value;
  const QRgb rgb = 0xFF000000u | c;
  std::uint32_t value = rgb;
  if (image_->format() == QImage::Format_Indexed8) {
    const int count = image_->colorCount();
    int found = -1;
    for (int i = 0; i < count && found < 0; ++i)
      if (image_->color(i) == rgb) found = i;
    if (found >= 0) {
      value = std::uint32_t(found);
    } else if (count < 256) {
      image_->setColorCount(count + 1);
      image_->setColor(count, rgb);
      value = std::uint32_t(count);
    } else {
      *image_ = image_->convertToFormat(QImage::Format_RGB32);
      inkCount_ = 0;  // every colour's value is its pixel now
      widened_ = true;
    }
  }
  if (inkCount_ < int(std::size(inks_))) inks_[inkCount_++] = {c, value};
  return value;
}

// Call before Ink: as every pixel is about to be overwritten, no old index matters, and the next
// colour gets index 0.
void TCanvas::ForgetColoursUnder(int x1, int x2, int y1, int y2) {
  if (image_->format() == QImage::Format_Indexed8 && x1 <= 0 && y1 <= 0 && x2 >= image_->width() &&
      y2 >= image_->height()) {
    image_->setColorCount(0);
    inkCount_ = 0;
  }
}

// Returns true when the fill is complete, false when the caller must still write every pixel; the
// fill is noted either way. The ground is dropped, since the fill covers it.
bool TCanvas::RefillWhole(std::uint32_t v) {
  const bool indexed = image_->format() == QImage::Format_Indexed8;
  const TColor colour = indexed ? TColor(image_->color(int(v)) & 0xFFFFFFu) : TColor(v & 0xFFFFFFu);
  ground_.clear();
  // The colour is compared as well as the value: a white whole fill and a red one after it can
  // both have index 0 in a fresh table, yet every tile now looks different and must be reported.
  if (!filled_ || fillValue_ != v || fillColour_ != colour || fillIndexed_ != indexed) {
    filled_ = true;
    fillValue_ = v;
    fillColour_ = colour;
    fillIndexed_ = indexed;
    // Zeros need not be written: the rows the next drawing leaves alone hold no memory.
    if (v == 0 && GiveBackAsZeros(*image_)) {
      // RGB32 values carry 0xFF on top, so only index 0 of an indexed picture gets here. Mark
      // reports the whole picture as changed but also inks it, hence the clearing after it.
      Mark(0, 0, width_, height_);
      std::fill(inked_.begin(), inked_.end(), 0);
      return true;
    }
    return false;
  }
  BeginDraw();
  for (int ty = 0; ty < tilesY_; ++ty)
    for (int tx = 0; tx < tilesX_; ++tx) {
      std::uint8_t& inked = inked_[std::size_t(ty) * tilesX_ + tx];
      if (!inked) continue;
      inked = 0;
      FillBlock(tx * kTile, (tx + 1) * kTile, ty * kTile, (ty + 1) * kTile, v);
    }
  // FillBlock has marked the refilled tiles as inked, though they hold the plain value again.
  std::fill(inked_.begin(), inked_.end(), 0);
  return true;
}

// Runs hold colours, not indices, so the ground survives a widening to RGB32. Ten white pixels and
// then five black ones become runs starting at 0 and 10.
void TCanvas::KeepAsGround() {
  Begin();
  const int w = image_->width(), h = image_->height();
  const bool indexed = image_->format() == QImage::Format_Indexed8;
  QRgb table[256] = {};
  if (indexed)
    for (int i = 0; i < std::min(image_->colorCount(), 256); ++i)
      table[i] = image_->color(i) & 0xFFFFFFu;
  ground_.assign(std::size_t(h), {});
  for (int y = 0; y < h; ++y) {
    std::vector<Run>& runs = ground_[std::size_t(y)];
    const uchar* line = image_->constScanLine(y);
    if (indexed) {
      // Most of a row is one index: skipped eight pixels at a glance, the
      // table asked only where the index changes (two indices may share a colour).
      int x = 0;
      while (x < w) {
        const TColor c = TColor(table[line[x]]);
        if (runs.empty() || runs.back().colour != c) runs.push_back({x, c});
        const uchar index = line[x++];
        // Index 3 becomes 0x0303030303030303, which matches eight neighbouring bytes of 3 in
        // either byte order; the byte loop below finishes the run.
        const std::uint64_t all = 0x0101010101010101u * index;
        for (std::uint64_t eight; x + 8 <= w; x += 8) {
          std::memcpy(&eight, line + x, 8);
          if (eight != all) break;
        }
        while (x < w && line[x] == index) ++x;
      }
    } else {
      const QRgb* pixels = reinterpret_cast<const QRgb*>(line);
      for (int x = 0; x < w; ++x) {
        const TColor c = TColor(pixels[x] & 0xFFFFFFu);
        if (runs.empty() || runs.back().colour != c) runs.push_back({x, c});
      }
    }
    runs.shrink_to_fit();
  }
  // From here inked_ counts from the ground and not from a whole fill, so the last fill must not
  // be relied on.
  std::fill(inked_.begin(), inked_.end(), 0);
  filled_ = false;
}

// Needs BeginDraw first. With runs starting at 0, 10 and 30, the span 12 to 35 finds the run at
// 30, steps back to the one at 10, and writes 12 to 29, then 30 to 34.
void TCanvas::RestoreRow(int y, int x1, int x2) {
  const std::vector<Run>& runs = ground_[std::size_t(y)];
  auto it =
      std::upper_bound(runs.begin(), runs.end(), x1, [](int x, const Run& r) { return x < r.x; });
  if (it != runs.begin()) --it;
  for (; it != runs.end() && it->x < x2; ++it) {
    const int a = std::max(x1, it->x);
    const int b = std::next(it) == runs.end() ? x2 : std::min(x2, std::next(it)->x);
    const std::uint32_t v = Ink(it->colour);
    if (widened_) BeginDraw();  // a 257th colour: the pixels moved
    unsigned char* row = bits_ + y * stride_;
    if (indexed_)
      std::memset(row + a, static_cast<unsigned char>(v), std::size_t(b - a));
    else
      PixelRows::FillPixels(reinterpret_cast<std::uint32_t*>(row) + a, b - a, v);
  }
}

TRect TCanvas::Clipped(const TRect& r) const {
  return {std::max(r.Left, 0), std::max(r.Top, 0), std::min(r.Right, image_->width()),
          std::min(r.Bottom, image_->height())};
}

void TCanvas::RestoreArea(const TRect& r) {
  Mark(r.Left, r.Top, r.Right, r.Bottom);
  for (int y = r.Top; y < r.Bottom; ++y) RestoreRow(y, r.Left, r.Right);
}

void TCanvas::RestoreGround(const TRect& r) { RestoreGround(&r, 1); }

void TCanvas::RestoreGround(const std::vector<TRect>& areas) {
  RestoreGround(areas.data(), areas.size());
}

// Begin may drop the ground when the tile grid has changed, so the size test follows it. Inked
// flags stay set: an area may cover part of a tile while the rest still differs from the ground.
void TCanvas::RestoreGround(const TRect* areas, std::size_t count) {
  Begin();
  if (ground_.size() != std::size_t(image_->height())) return;
  bool any = false;
  for (std::size_t i = 0; i < count; ++i) {
    const TRect r = Clipped(areas[i]);
    if (r.Left >= r.Right || r.Top >= r.Bottom) continue;
    // The pixels taken (a shared picture detached) only for something to restore.
    if (!any) BeginDraw();
    any = true;
    RestoreArea(r);
  }
  if (any) Changed();
}

// Restores only inked tiles and then clears their flags, as they equal the ground again. Changed
// is called even if none was inked.
void TCanvas::RestoreGround() {
  Begin();
  if (ground_.size() != std::size_t(image_->height())) return;
  BeginDraw();
  const int w = image_->width(), h = image_->height();
  for (int ty = 0; ty < tilesY_; ++ty) {
    std::uint8_t* row = inked_.data() + std::size_t(ty) * tilesX_;
    for (int tx = 0; tx < tilesX_;) {
      // Eight tiles at a glance: most of a row was not drawn on.
      if (std::uint64_t eight = 0;
          tx + 8 <= tilesX_ && (std::memcpy(&eight, row + tx, 8), !eight)) {
        tx += 8;
        continue;
      }
      if (!row[tx]) {
        ++tx;
        continue;
      }
      const int start = tx;
      while (tx < tilesX_ && row[tx]) ++tx;
      RestoreArea(
          {start * kTile, ty * kTile, std::min(tx * kTile, w), std::min((ty + 1) * kTile, h)});
    }
  }
  std::fill(inked_.begin(), inked_.end(), 0);
  Changed();
}

bool TCanvas::Whole(int x1, int x2, int y1, int y2) const {
  return x1 <= 0 && y1 <= 0 && x2 >= width_ && y2 >= height_;
}

void TCanvas::BeginDraw() {
  widened_ = false;
  bits_ = image_->bits();
  stride_ = image_->bytesPerLine();
  indexed_ = image_->format() == QImage::Format_Indexed8;
  width_ = image_->width();
  height_ = image_->height();
}

namespace {
using PixelRows::FillPixels;

void Store(unsigned char* row, int x, std::uint32_t v, bool indexed) {
  if (indexed)
    row[x] = static_cast<unsigned char>(v);
  else
    reinterpret_cast<std::uint32_t*>(row)[x] = v;
}
}  // namespace

void TCanvas::Plot(int x, int y, std::uint32_t v) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Mark(x, y, x + 1, y + 1);
  Store(bits_ + y * stride_, x, v, indexed_);
}

// Clipped to the picture; the row pointer found once per row.
void TCanvas::FillBlock(int x1, int x2, int y1, int y2, std::uint32_t v) {
  x1 = std::max(x1, 0);
  x2 = std::min(x2, width_);
  y1 = std::max(y1, 0);
  y2 = std::min(y2, height_);
  if (x1 >= x2 || y1 >= y2) return;
  Mark(x1, y1, x2, y2);
  for (int y = y1; y < y2; ++y) {
    unsigned char* row = bits_ + y * stride_;
    if (indexed_)
      std::memset(row + x1, static_cast<unsigned char>(v), std::size_t(x2 - x1));
    else
      FillPixels(reinterpret_cast<std::uint32_t*>(row) + x1, x2 - x1, v);
  }
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (x2 <= x1 || y2 <= y1) return;
  if (record_)
    record_->push_back(
        {.Kind = TCanvasOp::Rectangle, .Rect = {x1, y1, x2, y2}, .Pen = Pen, .Brush = Brush});
  Begin();
  const int w = std::max(1, Pen.Width);
  // The border lies inside the area, w pixels thick.
  const bool allBorder = x2 - x1 <= 2 * w || y2 - y1 <= 2 * w;
  // One colour covers everything if inside and border agree or no inside is left: with w = 2, a
  // width of 4 is all border and 5 leaves one column. Otherwise old pixels may stay visible and
  // need their table entries.
  const bool flat = allBorder || (Brush.Solid && Brush.Color == Pen.Color);
  if (flat) ForgetColoursUnder(x1, x2, y1, y2);
  const std::uint32_t pen = Ink(Pen.Color);
  const std::uint32_t brush = allBorder || !Brush.Solid ? 0 : Ink(Brush.Color);
  const bool whole = flat && Whole(x1, x2, y1, y2);
  if (whole && RefillWhole(pen)) return Changed();
  BeginDraw();
  if (allBorder) {
    FillBlock(x1, x2, y1, y2, pen);
  } else {
    FillBlock(x1, x2, y1, y1 + w, pen);
    FillBlock(x1, x1 + w, y1 + w, y2 - w, pen);
    if (Brush.Solid) FillBlock(x1 + w, x2 - w, y1 + w, y2 - w, brush);
    FillBlock(x2 - w, x2, y1 + w, y2 - w, pen);
    FillBlock(x1, x2, y2 - w, y2, pen);
  }
  // RefillWhole has noted the fill, but writing it inked every tile; cleared, they count as plain
  // again.
  if (whole) std::fill(inked_.begin(), inked_.end(), 0);
  Changed();
}

void TCanvas::FillRect(const TRect& r) {
  if (record_ && Brush.Solid)
    record_->push_back({.Kind = TCanvasOp::FillRect, .Rect = r, .Brush = Brush});
  if (Brush.Solid) {
    Begin();
    ForgetColoursUnder(r.Left, r.Right, r.Top, r.Bottom);
    const std::uint32_t v = Ink(Brush.Color);
    const bool whole = Whole(r.Left, r.Right, r.Top, r.Bottom);
    if (whole && RefillWhole(v)) return Changed();
    BeginDraw();
    FillBlock(r.Left, r.Right, r.Top, r.Bottom, v);
    if (whole) std::fill(inked_.begin(), inked_.end(), 0);
  }
  Changed();
}

void TCanvas::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

// Pen width w: each pixel (x, y) of the 1-pixel line is painted as the block
// x..x+w-1, y..y+w-1, i.e. the line widens to the right and downwards.
void TCanvas::LineTo(int x, int y) {
  const TPoint to{x, y};
  Polyline(&to, 1);
}

// Colour and pixels are taken once for the whole curve, and the change is reported once, even with
// no points. A recorded line keeps its start and end points in Rect, not an area.
void TCanvas::Polyline(const TPoint* points, std::size_t count) {
  const int w = std::max(1, Pen.Width);
  Begin();
  const std::uint32_t c = Ink(Pen.Color);
  BeginDraw();
  for (std::size_t i = 0; i < count; ++i) {
    const int x = points[i].x, y = points[i].y;
    if (record_ && (penX_ != x || penY_ != y))
      record_->push_back({.Kind = TCanvasOp::Line, .Rect = {penX_, penY_, x, y}, .Pen = Pen});
    Segment(penX_, penY_, x, y, w, c);
    penX_ = x;
    penY_ = y;
  }
  Changed();
}

// Equal end points draw nothing. Going right from 5 to 10 covers columns 5 to 9, going left from
// 10 to 5 covers 6 to 10: the start is painted, the end is not.
void TCanvas::Segment(int x0, int y0, int x, int y, int w, std::uint32_t c) {
  if (y0 == y && x0 != x) {
    // Columns from x0 towards x, x itself left out.
    const int a = x > x0 ? x0 : x + 1;
    const int b = x > x0 ? x - 1 : x0;
    FillBlock(a, b + w, y0, y0 + w, c);
  } else if (x0 == x && y0 != y) {
    const int a = y > y0 ? y0 : y + 1;
    const int b = y > y0 ? y - 1 : y0;
    FillBlock(x0, x0 + w, a, b + w, c);
  } else if (x0 != x) {
    // Bresenham's line: err balances the two axes, and a round steps in x, in y or in both.
    const int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
    const int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
    int err = dx + dy;
    int px = x0, py = y0;
    // Wide blocks inside the picture are stored without marking, so the box is marked here; a tile
    // the line misses merely gets handled needlessly.
    Mark(std::min(x0, x), std::min(y0, y), std::max(x0, x) + w, std::max(y0, y) + w);
    while (px != x || py != y) {
      if (w == 1) {
        Plot(px, py, c);
      } else if (px >= 0 && py >= 0 && px + w <= width_ && py + w <= height_) {
        for (unsigned char* row = bits_ + py * stride_; row < bits_ + (py + w) * stride_;
             row += stride_)
          for (int i = 0; i < w; ++i) Store(row, px + i, c, indexed_);
      } else {
        FillBlock(px, px + w, py, py + w, c);
      }
      const int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        px += sx;
      }
      if (e2 <= dx) {
        err += dx;
        py += sy;
      }
    }
  }
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  const QString s = QString::fromStdString(text);
  FontCache& fonts = const_cast<FontCache&>(Fonts());
  auto it = fonts.masks.find(s);
  if (it == fonts.masks.end()) {
    if (fonts.masks.size() >= 1024)
      fonts.masks.clear();  // bounded: a text that follows a value may take thousands of forms
    QImage mask = TakePreparedMask(Font, s);
    if (mask.isNull()) mask = RenderMask(fonts.font, fonts.metrics, s);
    it = fonts.masks.emplace(s, std::move(mask)).first;
  }
  const QImage& mask = it->second;
  // The mask of an empty text is still one pixel wide, but its cell has no width, so nothing is
  // painted or recorded.
  const int cellWidth = s.isEmpty() ? 0 : mask.width();
  if (record_ && cellWidth > 0)
    record_->push_back({.Kind = TCanvasOp::TextOut,
                        .Rect = {x, y, x + cellWidth, y + mask.height()},
                        .Brush = Brush,
                        .Font = Font,
                        .Text = text});
  Begin();
  const std::uint32_t ink = Ink(Font.Color), ground = Brush.Solid ? Ink(Brush.Color) : 0;
  BeginDraw();
  // Mask columns count from the unclipped x: at x = -3 the first visible column, 0, reads mask
  // column 0 - (-3) = 3.
  const int x0 = std::max(x, 0), x1 = std::min(x + cellWidth, width_);
  const int y0 = std::max(y, 0), y1 = std::min(y + mask.height(), height_);
  Mark(x0, y0, x1, y1);
  for (int row = y0; row < y1; ++row) {
    const uchar* in = mask.constScanLine(row - y);
    unsigned char* out = bits_ + row * stride_;
    for (int col = x0; col < x1; ++col) {
      if (in[col - x] != 0)
        Store(out, col, ink, indexed_);
      else if (Brush.Solid)
        Store(out, col, ground, indexed_);
    }
  }
  penX_ = x + cellWidth;
  penY_ = y;
  Changed();
}

int TCanvas::TextWidth(const std::string& text) const {
  return Fonts().metrics.horizontalAdvance(QString::fromStdString(text));
}

// The font's line height whatever the text holds, line breaks included.
int TCanvas::TextHeight(const std::string&) const { return Fonts().metrics.height(); }
