// Controls the window paints itself: the frame and the picture.
#include "Pictures.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "Form.h"
#include "gfx/Keyed.h"
#include "gfx/PixelRows.h"
#include "gfx/QtBridge.h"
#include "gfx/ZeroPages.h"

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

namespace {

// A picture of at most 256 colours as a byte a pixel and a table of exactly
// those colours (the same pixels); null if it has more.
QImage FewColours(const QImage& rgb) {
  QImage out(rgb.size(), QImage::Format_Indexed8);
  QList<QRgb> table;
  std::unordered_map<QRgb, uchar> index;
  // Neighbours mostly share their colour: the last one is looked up once.
  QRgb last = 0;
  uchar lastIndex = 0;
  for (int y = 0; y < rgb.height(); ++y) {
    auto in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    uchar* line = out.scanLine(y);
    for (int x = 0; x < rgb.width(); ++x) {
      const QRgb c = in[x] | 0xFF000000u;
      if (c != last) {  // true at the first pixel: `last` starts transparent
        auto found = index.find(c);
        if (found == index.end()) {
          if (table.size() == 256) return {};
          found = index.emplace(c, uchar(table.size())).first;
          table.push_back(c);
        }
        last = c;
        lastIndex = found->second;
      }
      line[x] = lastIndex;
    }
  }
  out.setColorTable(table);
  out.setDotsPerMeterX(rgb.dotsPerMeterX());
  out.setDotsPerMeterY(rgb.dotsPerMeterY());
  return out;
}

// What the canvas draws into: a byte a pixel (a quarter of the bytes) where
// the picture has at most 256 colours, as many photos in shades of grey, and
// where a palette PNG's table is opaque; anything else becomes 32 bits.
QImage DrawableForm(const QImage& loaded) {
  if (loaded.format() == QImage::Format_Indexed8) {
    const QList<QRgb> table = loaded.colorTable();
    if (std::all_of(table.begin(), table.end(), [](QRgb c) { return qAlpha(c) == 255; }))
      return loaded;
  }
  QImage rgb = loaded.convertToFormat(QImage::Format_RGB32);
  const QImage indexed = FewColours(rgb);
  return indexed.isNull() ? rgb : indexed;
}

}  // namespace

// The stored picture is decoded when first needed: most belong to windows
// that are hidden at start, and decoding them all would slow the start.
TImage::TImage(TForm* form, const TControlProps& props)
    : TGraphicControl(form, props),
      stored_(props.Picture),
      photo_(props.Picture.rfind(":/", 0) == 0 ? props.Picture : std::string()),
      transparent_(props.Transparent) {}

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
    picture_ = std::make_unique<QImage>(DrawableForm(loaded));
  }
  letGo_ = QSize();
}

bool TImage::HasPicture() const {
  if (!letGo_.isEmpty()) return true;
  Load();
  return picture_ != nullptr;
}

QSize TImage::PictureSize() const {
  if (!letGo_.isEmpty()) return letGo_;
  Load();
  return picture_ ? picture_->size() : QSize();
}

// A photo of the program's resources (more than 256 colours: 32 bits a pixel)
// is let go once painted, its pages with it (ReadPicture): the window's buffer
// holds its pixels, and the window seldom paints it again; then it is decoded anew.
void TImage::LetGoOfPhoto() {
  if (photo_.empty() || canvas_ || transparent_ || picture_->format() != QImage::Format_RGB32)
    return;
  letGo_ = picture_->size();
  picture_.reset();
  stored_ = photo_;
}

const QImage* TImage::Picture() const {
  Load();
  return picture_.get();
}

TCanvas* TImage::Canvas() {
  Load();
  if (!canvas_) {
    if (!picture_) {
      // A byte a pixel: the canvas draws in a few flat colours, and a window's
      // large pictures would hold four times the memory in 32 bits. White is
      // 0, the zero pages' value: the rows an overlay's curve leaves white
      // hold no memory.
      picture_ = std::make_unique<QImage>(
          ZeroPagedImage(std::max(width_, 1), std::max(height_, 1), QImage::Format_Indexed8));
      picture_->setColorTable({ToQColor(clWhite).rgb()});
    }
    canvas_ = std::make_unique<TCanvas>(picture_.get());
    canvas_->SetOnChange([this] { PictureChanged(); });
    PictureChanged();
  }
  return canvas_.get();
}

void TImage::LoadPicture(const std::string& path) {
  stored_.clear();  // the stored picture, not yet decoded, must not come back over this one
  photo_.clear();
  letGo_ = QSize();
  const QImage loaded = ReadPicture(QString::fromStdString(path));
  if (loaded.isNull()) {
    qWarning("TImage: cannot load %s", path.c_str());
    return;
  }
  if (picture_)
    *picture_ = DrawableForm(loaded);  // the canvas keeps drawing here
  else
    picture_ = std::make_unique<QImage>(DrawableForm(loaded));
  wholeChanged_ = true;
  PictureChanged();
}

void TImage::PictureChanged() {
  keyedStale_ = true;
  if (!changePending_) {
    changePending_ = true;
    form_->PictureChanged(this);
  }
}

std::vector<TRect> TImage::TakeChanges() {
  changePending_ = false;
  std::vector<TRect> tiles = canvas_ ? canvas_->TakeChangedTiles() : std::vector<TRect>{};
  const TRect own{left_, top_, left_ + width_, top_ + height_};
  if (!visible_ || width_ <= 0 || height_ <= 0) return {};
  if (std::exchange(wholeChanged_, false)) return {own};
  std::vector<TRect> rects;
  rects.reserve(tiles.size());
  for (const TRect& t : tiles) {
    const TRect r{std::max(own.Left, left_ + t.Left), std::max(own.Top, top_ + t.Top),
                  std::min(own.Right, left_ + t.Right), std::min(own.Bottom, top_ + t.Bottom)};
    if (r.Left < r.Right && r.Top < r.Bottom) rects.push_back(r);
  }
  return rects;
}

namespace {

using PixelRows::KeyedRow;
using PixelRows::OpaqueColours;
using PixelRows::OpaqueRow;

// Whether the painter may write into `r` (its coordinates).
bool Repaints(const QPainter& painter, const QRect& r) {
  if (painter.hasClipping() && !painter.clipRegion().intersects(r)) return false;
  const QPaintEngine* engine = painter.paintEngine();
  const QRegion system = engine ? engine->systemClip() : QRegion();
  return system.isEmpty() || system.intersects(painter.deviceTransform().mapRect(r));
}

}  // namespace

// The picture's pixels (other than its key, if transparent) straight into the
// image the painter draws on (a window's buffer, too): no keyed copy, no
// blending, no conversion of an indexed picture. Only where the painter maps
// pixels one to one (an image of 32 bits, no scaling); false leaves it to the
// general path, as it does an opaque picture of 32 bits, which Qt copies by rows.
bool TImage::PaintInto(QPainter& painter) {
  const QImage& picture = *picture_;
  const bool indexed = picture.format() == QImage::Format_Indexed8;
  if (!transparent_ && !indexed) return false;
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
  const int w = picture.width(), h = picture.height();
  QRegion area(QRect(left_, top_, std::min(width_, w), std::min(height_, h)));
  if (painter.hasClipping()) area &= painter.clipRegion();
  const QPoint offset(int(t.dx()), int(t.dy()));
  area.translate(offset);
  area &= target->rect();
  const int originX = left_ + offset.x(), originY = top_ + offset.y();
  uchar* bits = target->bits();
  const qsizetype bpl = target->bytesPerLine();
  auto out = [&](int y, int x) { return reinterpret_cast<QRgb*>(bits + y * bpl) + x; };
  // Rows found from the start and the stride, without a library call per row.
  const uchar* const pictureBits = picture.constBits();
  const qsizetype pictureBpl = picture.bytesPerLine();
  auto row = [&](int y) { return pictureBits + y * pictureBpl; };
  if (!indexed) {
    const QRgb key = KeyColour(picture);
    for (const QRect& r : area)
      for (int y = r.top(); y <= r.bottom(); ++y)
        KeyedRow(reinterpret_cast<const QRgb*>(row(y - originY)) + r.left() - originX,
                 out(y, r.left()), r.width(), key);
    return true;
  }
  QRgb colours[256];
  OpaqueColours(picture, colours);
  const auto keyIndex = std::uint8_t(KeyIndex(picture));
  // A keyed picture's tiles that hold only the key since its last whole fill
  // show nothing: the curves cross few of them.
  const TCanvas* canvas = transparent_ ? canvas_.get() : nullptr;
  const TCanvas::PlainTiles plain = canvas ? canvas->Plain(keyIndex) : TCanvas::PlainTiles{};
  constexpr int kTile = TCanvas::kTile;
  for (const QRect& r : area) {
    if (!canvas) {
      for (int y = r.top(); y <= r.bottom(); ++y) {
        const std::uint8_t* in = row(y - originY) + r.left() - originX;
        if (transparent_)
          KeyedRow(in, out(y, r.left()), r.width(), colours, keyIndex);
        else
          OpaqueRow(in, out(y, r.left()), r.width(), colours);
      }
      continue;
    }
    const int x1 = r.left() - originX, x2 = r.right() + 1 - originX;
    const int y1 = r.top() - originY, y2 = r.bottom() + 1 - originY;
    for (int ty = y1 / kTile; ty * kTile < y2; ++ty) {
      const int ya = std::max(y1, ty * kTile), yb = std::min(y2, (ty + 1) * kTile);
      for (int tx = x1 / kTile; tx * kTile < x2;) {
        if (plain.At(tx, ty)) {
          ++tx;
          continue;
        }
        const int from = tx;
        while (tx * kTile < x2 && !plain.At(tx, ty)) ++tx;
        const int xa = std::max(x1, from * kTile), xb = std::min(x2, tx * kTile);
        for (int y = ya; y < yb; ++y)
          KeyedRow(row(y) + xa, out(y + originY, xa + originX), xb - xa, colours, keyIndex);
      }
    }
  }
  return true;
}

void TImage::Paint(QPainter& painter) {
  if (width_ <= 0 || height_ <= 0) return;  // shows nothing: no need to decode it
  if (!letGo_.isEmpty() && !Repaints(painter, QRect(left_, top_, width_, height_))) return;
  Load();
  if (!picture_) return;
  if (PaintInto(painter)) {
    keyed_.reset();  // not needed while painters take this path
    return;
  }
  const QImage* source = picture_.get();
  if (transparent_) {
    if (keyedStale_ || !keyed_) {
      if (!keyed_) keyed_ = std::make_unique<QImage>();
      KeyedCopy(*picture_, *keyed_, QImage::Format_ARGB32_Premultiplied);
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
  LetGoOfPhoto();
}
