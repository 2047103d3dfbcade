// Controls the window paints itself: the frame and the picture.
#include <QImage>
#include <QPainter>
#include <algorithm>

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

TImage::TImage(TForm* form, const TControlProps& props)
    : TGraphicControl(form, props), transparent_(props.Transparent) {
  if (!props.Picture.empty()) {
    QImage loaded(QString::fromStdString(props.Picture));
    if (loaded.isNull()) {
      // A missing resource must not stop the window: the control stays empty.
      qWarning("TImage: cannot load %s", props.Picture.c_str());
    } else {
      picture_ = std::make_unique<QImage>(loaded.convertToFormat(QImage::Format_RGB32));
    }
  }
}

TImage::~TImage() = default;

bool TImage::HasPicture() const { return picture_ != nullptr; }
const QImage* TImage::Picture() const { return picture_.get(); }

TCanvas* TImage::Canvas() {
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
  const QImage loaded(QString::fromStdString(path));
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

void TImage::Paint(QPainter& painter) {
  repaintPending_ = false;
  if (!picture_) return;
  const QImage* source = picture_.get();
  if (transparent_) {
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
