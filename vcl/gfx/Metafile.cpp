/*
 * Collects recorded canvas drawings, stored pictures and captions as items, and plays them back
 * through a QPainter. The Add methods convert positions to the metafile's own origin and append to
 * the item list, whose order is the stacking order. Draw moves the painter to each item and either
 * paints its picture or hands its operations to DrawOps, which turns the canvas's pixel shapes
 * into vector shapes.
 */
#include "Metafile.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include "Keyed.h"
#include "QtBridge.h"

// Holds either operations or a picture. With a key set, whatever is drawn in that colour is left
// out on playback.
struct TMetafile::Item {
  int left = 0, top = 0;
  std::vector<TCanvasOp> ops;
  std::optional<TColor> key;
  std::shared_ptr<QImage> picture;  // set: a stored picture instead of ops
};

namespace {

// Glyphs for vector devices are outlines: the same face, smooth.
QFont VectorFont(const TFont& font) {
  QFont f = ToQFont(font);
  f.setStyleStrategy(QFont::PreferDefault);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

QPen LinePen(const TPen& pen) {
  QPen p(ToQColor(pen.Color), std::max(1, pen.Width));
  // A flat cap ends the stroke at its end point; a square or round one would add half the width
  // beyond it.
  p.setCapStyle(Qt::FlatCap);
  p.setJoinStyle(Qt::RoundJoin);
  return p;
}

// A pixel line of width w covers the blocks right of and below its points:
// the vector line runs through the blocks' centres.
QPointF Centre(int x, int y, int width) {
  // At width 1 the point (3, 5) becomes (3.5, 5.5); at width 2 it becomes (4, 6), the middle of
  // the block covering columns 3 to 4 and rows 5 to 6.
  const qreal h = std::max(1, width) / 2.0;
  return {x + h, y + h};
}

void DrawOps(QPainter& painter, const std::vector<TCanvasOp>& ops, std::optional<TColor> key) {
  const auto shown = [&](TColor c) { return !key || c != *key; };
  for (std::size_t i = 0; i < ops.size(); ++i) {
    const TCanvasOp& op = ops[i];
    const TRect& r = op.Rect;
    switch (op.Kind) {
      case TCanvasOp::Rectangle: {
        const int w = std::max(1, op.Pen.Width);
        const bool inside = op.Brush.Solid && r.Right - r.Left > 2 * w && r.Bottom - r.Top > 2 * w;
        if (!inside || op.Brush.Color == op.Pen.Color) {
          if (shown(op.Pen.Color))
            painter.fillRect(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top),
                             ToQColor(op.Pen.Color));
          break;
        }
        if (shown(op.Pen.Color)) {
          const QColor c = ToQColor(op.Pen.Color);
          painter.fillRect(QRect(r.Left, r.Top, r.Right - r.Left, w), c);
          painter.fillRect(QRect(r.Left, r.Bottom - w, r.Right - r.Left, w), c);
          painter.fillRect(QRect(r.Left, r.Top + w, w, r.Bottom - r.Top - 2 * w), c);
          painter.fillRect(QRect(r.Right - w, r.Top + w, w, r.Bottom - r.Top - 2 * w), c);
        }
        if (shown(op.Brush.Color))
          painter.fillRect(
              QRect(r.Left + w, r.Top + w, r.Right - r.Left - 2 * w, r.Bottom - r.Top - 2 * w),
              ToQColor(op.Brush.Color));
        break;
      }
      case TCanvasOp::FillRect:
        if (shown(op.Brush.Color))
          painter.fillRect(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top),
                           ToQColor(op.Brush.Color));
        break;
      case TCanvasOp::Line: {
        // Joined segments of one pen become one polyline.
        QPolygonF line;
        // Drawn one by one, flat-capped segments would leave notches at the corners; as one
        // polyline they get the pen's round joins. At width 1, (0, 0) to (10, 0) to (10, 5) gives
        // the points (0.5, 0.5), (10.5, 0.5) and (10.5, 5.5).
        line << Centre(r.Left, r.Top, op.Pen.Width) << Centre(r.Right, r.Bottom, op.Pen.Width);
        while (i + 1 < ops.size() && ops[i + 1].Kind == TCanvasOp::Line &&
               ops[i + 1].Pen.Color == op.Pen.Color && ops[i + 1].Pen.Width == op.Pen.Width &&
               ops[i + 1].Rect.Left == ops[i].Rect.Right &&
               ops[i + 1].Rect.Top == ops[i].Rect.Bottom) {
          ++i;
          line << Centre(ops[i].Rect.Right, ops[i].Rect.Bottom, op.Pen.Width);
        }
        if (!shown(op.Pen.Color)) break;
        painter.setPen(LinePen(op.Pen));
        painter.setBrush(Qt::NoBrush);
        if (line.size() == 2)
          painter.drawLine(line[0], line[1]);
        else
          painter.drawPolyline(line);
        break;
      }
      case TCanvasOp::TextOut: {
        if (op.Brush.Solid && shown(op.Brush.Color))
          painter.fillRect(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top),
                           ToQColor(op.Brush.Color));
        if (!shown(op.Font.Color)) break;
        const QFont font = VectorFont(op.Font);
        painter.setFont(font);
        painter.setPen(ToQColor(op.Font.Color));
        // drawText takes the baseline, while Rect.Top is the top of the cell. The ascent is that
        // of the canvas font, not of the unhinted one, because the canvas placed its glyphs by it.
        painter.drawText(QPointF(r.Left, r.Top + QFontMetricsF(ToQFont(op.Font)).ascent()),
                         QString::fromStdString(op.Text));
        break;
      }
    }
  }
}

}  // namespace

TMetafile::TMetafile(int left, int top, int width, int height)
    : left_(left), top_(top), width_(width), height_(height) {}
// The destructor and the moves are defaulted here, where Item is a complete type.
TMetafile::~TMetafile() = default;
TMetafile::TMetafile(TMetafile&&) noexcept = default;
TMetafile& TMetafile::operator=(TMetafile&&) noexcept = default;

void TMetafile::AddCanvas(const std::vector<TCanvasOp>& ops, const TRect& place,
                          const QImage* picture, bool keyed) {
  Item item{place.Left - left_, place.Top - top_, {}, std::nullopt, nullptr};
  // What the picture clipped away stays out of the file too; a line's end
  // points may lie outside while it crosses the picture.
  const QRect inside(0, 0, place.Right - place.Left, place.Bottom - place.Top);
  for (const TCanvasOp& op : ops) {
    const TRect& r = op.Rect;
    const int w = std::max(1, op.Pen.Width);
    // A line's Rect holds its two end points in drawing order, so they are sorted first. This
    // QRect constructor includes its second corner, hence w - 1: (6, 3) to (2, 3) at width 1 gives
    // columns 2 to 6 and one row, where a plain difference would give an empty box.
    const QRect box =
        op.Kind == TCanvasOp::Line
            ? QRect(QPoint(std::min(r.Left, r.Right), std::min(r.Top, r.Bottom)),
                    QPoint(std::max(r.Left, r.Right) + w - 1, std::max(r.Top, r.Bottom) + w - 1))
            : QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    // An operation that lies partly inside is kept whole, not cut to the picture.
    if (box.intersects(inside)) item.ops.push_back(op);
  }
  // The key is read from the picture as it is now, and loses its top byte to compare with the
  // colours of the operations.
  if (keyed && picture) item.key = TColor(KeyColour(*picture) & 0xFFFFFFu);
  items_.push_back(std::move(item));
}

void TMetafile::AddPicture(const QImage& picture, int left, int top, bool keyed) {
  QImage pic;
  if (keyed)
    KeyedCopy(picture, pic, QImage::Format_ARGB32);
  else
    pic = picture.convertToFormat(QImage::Format_ARGB32);
  items_.push_back(
      {left - left_, top - top_, {}, std::nullopt, std::make_shared<QImage>(std::move(pic))});
}

void TMetafile::AddCaption(const std::vector<std::string>& lines, const TFont& font,
                           TColor ground) {
  if (lines.empty()) return;
  const int line = QFontMetrics(ToQFont(font)).height();
  constexpr int kMargin = 4;
  // With a line height of 14, three lines take 2 * 4 + 3 * 14 = 50 pixels, added below what is
  // already there; a second caption would go below the first.
  const int height = 2 * kMargin + line * int(lines.size());
  Item item{0, 0, {}, std::nullopt, nullptr};
  TCanvasOp fill;
  fill.Kind = TCanvasOp::FillRect;
  fill.Rect = {0, height_, width_, height_ + height};
  fill.Brush.Color = ground;
  item.ops.push_back(fill);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    TCanvasOp text;
    text.Kind = TCanvasOp::TextOut;
    const int top = height_ + kMargin + line * int(i);
    text.Rect = {kMargin, top, width_, top + line};
    text.Brush.Solid = false;
    text.Font = font;
    text.Text = lines[i];
    item.ops.push_back(text);
  }
  items_.push_back(std::move(item));
  // Grown last, because the rows above are placed from the old height; without it Draw would clip
  // the caption away.
  height_ += height;
}

void TMetafile::Draw(QPainter& painter) const {
  painter.save();
  painter.setClipRect(QRect(0, 0, width_, height_));
  for (const Item& item : items_) {
    painter.save();
    // The inner save and restore undo this shift, along with the pen and font DrawOps sets, before
    // the next item.
    painter.translate(item.left, item.top);
    if (item.picture)
      painter.drawImage(QPoint(0, 0), *item.picture);
    else
      DrawOps(painter, item.ops, item.key);
    painter.restore();
  }
  painter.restore();
}
