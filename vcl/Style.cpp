#include "Style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include "KeptPaintings.h"

namespace {

const QColor kShadow(128, 128, 128), kHighlightLine(255, 255, 255);

// Every other pixel, as the classic desktop draws focus; independent of the pen's dash rules.
void DottedRect(QPainter* p, const QRect& r, const QColor& colour) {
  p->save();
  p->setPen(Qt::NoPen);
  p->setBrush(Qt::NoBrush);
  for (int x = r.left(); x <= r.right(); x += 2) {
    p->fillRect(x, r.top(), 1, 1, colour);
    p->fillRect(x, r.bottom(), 1, 1, colour);
  }
  for (int y = r.top(); y <= r.bottom(); y += 2) {
    p->fillRect(r.left(), y, 1, 1, colour);
    p->fillRect(r.right(), y, 1, 1, colour);
  }
  p->restore();
}

// Whether the painter may still change any pixel of `r` (its own coordinates):
// outside the area Qt repaints nothing it draws shows.
bool MayChange(const QPainter* p, const QRect& r) {
  const QPaintEngine* engine = p->paintEngine();
  if (!engine) return true;
  const QRegion clip = engine->systemClip();
  return clip.isEmpty() || clip.intersects(p->deviceTransform().mapRect(r));
}

// All a scroll bar's painting is drawn from but the pixels under it.
QByteArray ScrollBarState(const QStyleOptionSlider& o, const QPainter& p, const QWidget* w,
                          FontKeys& fonts) {
  QByteArray state;
  const auto add = [&state](const auto& v) {
    state.append(reinterpret_cast<const char*>(&v), sizeof v);
  };
  for (const auto v :
       {qint64(reinterpret_cast<quintptr>(w)), o.palette.cacheKey(), qint64(o.rect.width()),
        qint64(o.rect.height()), qint64(o.state), qint64(o.direction), qint64(o.subControls),
        qint64(o.activeSubControls), qint64(o.minimum), qint64(o.maximum), qint64(o.sliderPosition),
        qint64(o.sliderValue), qint64(o.singleStep), qint64(o.pageStep), qint64(o.orientation),
        qint64(o.upsideDown), qint64(p.renderHints())})
    add(v);
  state.append(fonts.Of(p.font()));
  return state;
}

// All a field's frame is drawn from but the pixels under it.
QByteArray FieldFrameState(const QStyleOptionFrame& o, const QPainter& p, const QWidget* w) {
  QByteArray state;
  for (const auto v :
       {qint64(reinterpret_cast<quintptr>(w)), o.palette.cacheKey(), qint64(o.rect.width()),
        qint64(o.rect.height()), qint64(o.state), qint64(o.direction), qint64(o.lineWidth),
        qint64(o.midLineWidth), qint64(o.features), qint64(o.frameShape), qint64(p.renderHints())})
    state.append(reinterpret_cast<const char*>(&v), sizeof v);
  return state;
}
// A standard icon of the base style, made when its pixels are first asked
// for. Qt makes the menu bar's overflow icon from picture files whose format
// it guesses by loading every image plugin (and with them Qt's SVG module and
// the JPEG library) for the whole run; our menus hardly ever overflow.
class LaterIcon : public QIconEngine {
 public:
  LaterIcon(QStyle* base, QStyle::StandardPixmap which) : base_(base), which_(which) {}

  QIconEngine* clone() const override { return new LaterIcon(*this); }
  QString key() const override { return QStringLiteral("LaterIcon"); }
  bool isNull() override { return false; }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, 1.0, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  void virtual_hook(int id, void* data) override {
    if (id != ScaledPixmapHook) return QIconEngine::virtual_hook(id, data);
    // QIcon asks so for a scaled screen, with the size already scaled.
    auto& arg = *static_cast<ScaledPixmapArgument*>(data);
    arg.pixmap = Icon().pixmap(arg.size / arg.scale, arg.scale, arg.mode, arg.state);
  }

 private:
  const QIcon& Icon() {
    if (!made_ && base_) {
      made_ = true;
      icon_ = base_->standardIcon(which_);
    }
    return icon_;
  }

  QPointer<QStyle> base_;
  QStyle::StandardPixmap which_;
  bool made_ = false;
  QIcon icon_;
};

class LayerStyle : public QProxyStyle {
 public:
  LayerStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                     const QWidget* widget) const override {
    // Every menu bar asks for them when it is made.
    if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
      return QIcon(new LaterIcon(baseStyle(), which));
    return QProxyStyle::standardIcon(which, option, widget);
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    // Fusion shows focus only after a key moved it; a classroom needs to see it always.
    if (element == PE_FrameFocusRect) {
      DottedRect(painter, option->rect, option->palette.color(QPalette::ButtonText));
      return;
    }
    // A field's rounded frame is drawn again at every new text inside it.
    if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        frame && element == PE_PanelLineEdit) {
      fieldFrames_.Paint(*painter, frame->rect, FieldFrameState(*frame, *painter, widget),
                         [&] { QProxyStyle::drawPrimitive(element, option, painter, widget); });
      return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (element == CE_PushButton && (option->state & State_HasFocus)) {
      // Fusion marks a focused button only after a key moved the focus, and
      // then with its outline; ours has the rectangle inside its border.
      QStyleOption plain = *option;
      if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
        QStyleOptionButton b = *button;
        b.state &= ~(State_HasFocus | State_KeyboardFocusChange);
        QProxyStyle::drawControl(element, &b, painter, widget);
      } else {
        plain.state &= ~(State_HasFocus | State_KeyboardFocusChange);
        QProxyStyle::drawControl(element, &plain, painter, widget);
      }
      DottedRect(painter, option->rect.adjusted(4, 4, -5, -5),
                 option->palette.color(QPalette::ButtonText));
      return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    if (control == CC_GroupBox) {
      if (const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option)) {
        DrawGroupBox(*box, painter);
        return;
      }
    }
    if (control == CC_ScrollBar) {
      if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
        // Fusion draws a bar from a dozen gradients and lines at every step of its
        // thumb, and Qt hands a line of a hundred pixels, a hundred spans, to its
        // worker threads: a state seen before over the same pixels is copied.
        scrollBars_.Paint(*painter, bar->rect, ScrollBarState(*bar, *painter, widget, fonts_),
                          [&] { DrawScrollBar(*bar, painter, widget); });
        return;
      }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
  }

 private:
  // The etched frame: a shadow line and a highlight line one pixel apart, the
  // caption on the top line over the window colour, the inside left to the window.
  void DrawGroupBox(const QStyleOptionGroupBox& o, QPainter* p) const {
    const QFontMetrics fm(p->font());
    const int top = fm.height() / 2;
    const QRect r = o.rect;
    p->save();
    const int t = r.top() + top, l = r.left(), rt = r.right(), b = r.bottom();
    // A field or bar inside the frame repaints only its own area: the frame's
    // lines and caption elsewhere are left alone (the caption's layout costs most).
    const auto line = [p](int x1, int y1, int x2, int y2) {
      if (MayChange(p, QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized()))
        p->drawLine(x1, y1, x2, y2);
    };
    p->setPen(kShadow);
    line(l, t, rt - 1, t);
    line(l, t, l, b - 1);
    line(rt - 1, t, rt - 1, b - 1);
    line(l, b - 1, rt - 1, b - 1);
    p->setPen(kHighlightLine);
    line(l + 1, t + 1, rt - 2, t + 1);
    line(l + 1, t + 1, l + 1, b - 2);
    line(rt, t, rt, b);
    line(l, b, rt, b);
    // The caption lies in the band of the font's height from the top, right of 8 pixels.
    if (!o.text.isEmpty() && MayChange(p, QRect(r.left() + 8, r.top(), r.width(), fm.height()))) {
      const QRect label(r.left() + 8, r.top(), fm.horizontalAdvance(o.text) + 2, fm.height());
      p->fillRect(label, o.palette.color(QPalette::Window));
      p->setPen(o.palette.color(QPalette::WindowText));
      p->drawText(label.adjusted(1, 0, -1, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                  o.text);
    }
    p->restore();
  }

  void DrawScrollBar(const QStyleOptionSlider& o, QPainter* p, const QWidget* w) const {
    QStyleOptionSlider bar = o;
    if (bar.minimum == bar.maximum) {
      // Nothing to move: no thumb, greyed arrows.
      bar.subControls &= ~SC_ScrollBarSlider;
      bar.state &= ~(State_Enabled | State_HasFocus);
      bar.palette.setColor(QPalette::WindowText, kShadow);
      bar.palette.setColor(QPalette::ButtonText, kShadow);
      bar.activeSubControls = SC_None;
      QProxyStyle::drawComplexControl(CC_ScrollBar, &bar, p, w);
      if (o.state & State_HasFocus) FocusFrame(o, p);
      return;
    }
    QProxyStyle::drawComplexControl(CC_ScrollBar, &bar, p, w);
    if (o.state & State_HasFocus) {
      // The thumb in the highlight colour, inside its outline.
      const QRect thumb = subControlRect(CC_ScrollBar, &o, SC_ScrollBarSlider, w);
      p->fillRect(thumb.adjusted(2, 2, -2, -2), o.palette.color(QPalette::Highlight));
    }
  }

  // Room for the p bar's every position, each its painting and the pixels under it.
  mutable KeptPaintings scrollBars_{1536 * 1024};
  mutable KeptPaintings fieldFrames_{256 * 1024};
  mutable FontKeys fonts_;

  static void FocusFrame(const QStyleOption& o, QPainter* p) {
    p->save();
    p->setPen(o.palette.color(QPalette::Highlight));
    p->drawRect(o.rect.adjusted(0, 0, -1, -1));
    p->restore();
  }
};

}  // namespace

QStyle* CreateLayerStyle() { return new LayerStyle; }

void ApplyProgramPalette() { QApplication::setPalette(QApplication::style()->standardPalette()); }
