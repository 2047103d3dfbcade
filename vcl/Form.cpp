#include "Form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <utility>

#include "Buttons.h"
#include "Controls.h"
#include "FormAccessible.h"
#include "FormWidget.h"
#include "Menus.h"
#include "Pictures.h"
#include "gfx/QtBridge.h"
#include "vcl/core/Translate.h"

namespace {
TControlProps FormControlProps(const TFormProps& p) {
  TControlProps c;
  c.Left = p.Left;
  c.Top = p.Top;
  // The window manager's frame is not ours to measure: the stored outer size
  // always loses the frame of 8 x 27 pixels.
  c.Width = std::max(0, p.Width - 8);
  c.Height = std::max(0, p.Height - 27);
  c.Caption = p.Caption;
  c.Font = p.Font;
  c.Visible = false;
  return c;
}
// The top-level window of a form with a menu bar: the bar, and under it the
// form's own widget, which stays the client area.
class MenuFrame : public QWidget {
 public:
  explicit MenuFrame(TForm* owner) : owner_(owner) {}

 protected:
  void closeEvent(QCloseEvent* e) override {
    e->accept();
    owner_->Closed();
  }

 private:
  TForm* owner_;
};
}  // namespace

QPoint PlaceInside(const QRect& own, const QRect& main, const QRect& area) {
  if (area.contains(own)) return own.topLeft();
  const auto inside = [&](QRect r) { return area.contains(r); };
  if (!main.isNull()) {
    const int top =
        std::clamp(main.top(), area.top(), std::max(area.top(), area.bottom() - own.height() + 1));
    for (const int left : {main.right() + 1, main.left() - own.width()}) {
      const QRect beside(QPoint(left, top), own.size());
      if (inside(beside)) return beside.topLeft();
    }
  }
  const int left = std::max(area.left(), std::min(own.left(), area.right() - own.width() + 1));
  const int top = std::max(area.top(), std::min(own.top(), area.bottom() - own.height() + 1));
  return {left, top};
}

TForm::TForm(const TFormProps& props)
    : TWinControl(nullptr, this, FormControlProps(props)),
      color_(props.Color),
      modal_(props.Modal),
      helpKeyword_(props.HelpKeyword),
      autoSize_(props.AutoSize) {
  InstallFormAccessibility();
  auto* w = new FormWidget(this);
  widget_ = w;
  w->setWindowTitle(QString::fromStdString(Texts::Tr(props.Caption)));
  w->setFont(ToQWidgetFont(font_));
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, ToQColor(color_));
  pal.setColor(QPalette::WindowText, ToQColor(font_.Color));
  w->setPalette(pal);
  w->setAttribute(Qt::WA_OpaquePaintEvent);
  if (props.Modal) {
    // A dialog to the window manager too: kept above the windows it blocks.
    w->setWindowFlag(Qt::Dialog);
    w->setWindowModality(Qt::ApplicationModal);
  }
  w->resize(width_, height_);
  w->move(left_, top_);
  if (autoSize_) ApplyAutoSize();
  if (!helpKeyword_.empty()) {
    auto* help = new QShortcut(QKeySequence::HelpContents, w);
    help->setContext(Qt::WindowShortcut);
    QObject::connect(help, &QShortcut::activated, [this] {
      DispatchEvent(
          [this](TObject*) {
            if (Application && Application->OnHelp) Application->OnHelp(helpKeyword_);
          },
          this);
    });
  }
}

TForm::~TForm() {
  // The widgets go first, with all their children; the controls own no widget.
  delete Window();
  widget_ = nullptr;
  frame_ = nullptr;
  graphics_.clear();
  winControls_.clear();
}

QWidget* TForm::Window() const { return frame_ ? frame_ : widget_; }

void TForm::Closed() {
  if (Application && Application->MainForm() == this) QCoreApplication::exit(0);
}

void TForm::SetMenuBar(QMenuBar* bar) {
  if (frame_) return;
  QWidget* client = widget_;
  frame_ = new MenuFrame(this);
  frame_->setWindowTitle(client->windowTitle());
  const QPoint at = client->pos();
  auto* layout = new QVBoxLayout(frame_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(bar);
  layout->addWidget(client);
  // The client area's layout is fixed: the window takes exactly the bar and it,
  // and a drag of its border cannot show an empty ground around the controls.
  client->setFixedSize(client->size());
  layout->setSizeConstraint(QLayout::SetFixedSize);
  frame_->move(at);
  client->show();  // as the frame's child: shown with it
}

QSize TForm::OuterSize() const {
  QWidget* w = Window();
  if (w->layout()) w->layout()->activate();
  // Before its first showing the window manager's frame is not known: the
  // stored outer size has one of 8 x 27 pixels.
  const QRect frame = w->frameGeometry();
  return frame.size() != w->size() ? frame.size() : w->size() + QSize(8, 27);
}

int TForm::WindowLeft() const { return Window()->pos().x(); }
int TForm::WindowTop() const { return Window()->pos().y(); }

bool TForm::MoveInside(int left, int top) {
  const QRect there(QPoint(left, top), OuterSize());
  for (const QScreen* screen : QGuiApplication::screens())
    if (screen->availableGeometry().contains(there)) {
      Window()->move(there.topLeft());
      return true;
    }
  return false;
}

void TForm::FitIntoScreen() {
  QWidget* w = Window();
  const QRect own(w->pos(), OuterSize());
  QRect main;
  if (Application && Application->MainForm() && Application->MainForm() != this &&
      Application->MainForm()->Visible())
    main = Application->MainForm()->Window()->frameGeometry();
  QScreen* screen = QGuiApplication::screenAt(own.center());
  if (!screen && !main.isNull()) screen = QGuiApplication::screenAt(main.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QPoint at = PlaceInside(own, main, screen->availableGeometry());
  if (at != own.topLeft()) w->move(at);
}

void TForm::Show() {
  QWidget* w = Window();
  if (!w->isVisible()) {
    if (!everShown_) {
      everShown_ = true;
      if (Application && Application->BeforeFirstShow) Application->BeforeFirstShow(*this);
    }
    const bool overModal = QApplication::activeModalWidget() != nullptr;
    if (!modal_ && (overModal || w->isModal()))
      w->setWindowModality(overModal ? Qt::ApplicationModal : Qt::NonModal);
    FitIntoScreen();
    w->show();
  }
  if (QGuiApplication::platformName() != QLatin1String("offscreen"))
    w->raise();  // it only warns there
  w->activateWindow();
}

void TForm::Hide() { Window()->hide(); }
void TForm::Close() { Window()->close(); }
bool TForm::Visible() const { return widget_->isVisible(); }

void TForm::SetVisible(bool visible) {
  if (visible)
    Show();
  else
    Hide();
}

std::string TForm::Caption() const { return Window()->windowTitle().toStdString(); }
void TForm::SetCaption(const std::string& caption) {
  Window()->setWindowTitle(QString::fromStdString(caption));
}
int TForm::ClientWidth() const { return widget_->width(); }
int TForm::ClientHeight() const { return widget_->height(); }

void TForm::Paint(QPainter& painter) {
  // The background only where no opaque picture covers it: a large picture
  // would have half the window painted twice at every change.
  QRegion background(0, 0, ClientWidth(), ClientHeight());
  for (const TGraphicControl* g : graphics_) {
    const auto* image = dynamic_cast<const TImage*>(g);
    if (!image || !image->Visible() || image->Transparent() || image->Width() <= 0 ||
        image->Height() <= 0 || !image->HasPicture())
      continue;
    const QRect covered = QRect(image->Left(), image->Top(), image->Width(), image->Height()) &
                          QRect(QPoint(image->Left(), image->Top()), image->PictureSize());
    background -= covered;
  }
  if (painter.hasClipping()) background &= painter.clipRegion();
  for (const QRect& r : background) painter.fillRect(r, ToQColor(color_));
  for (TGraphicControl* g : graphics_)
    if (g->Visible()) g->Paint(painter);
}

void TForm::PaintGraphics(QImage& target) {
  QPainter painter(&target);
  Paint(painter);
}

QImage TForm::Grab() { return widget_->grab().toImage().convertToFormat(QImage::Format_RGB32); }

void TForm::Own(TControl* control) { owned_.emplace_back(control); }
void TForm::OwnComponent(TObject* component) { components_.emplace_back(component); }

void TForm::AddGraphic(TGraphicControl* control) {
  graphics_.push_back(control);
  ControlChanged();
}

void TForm::AddWinControl(TWinControl* control) {
  winControls_.push_back(control);
  ControlChanged();
}

void TForm::InvalidateArea(int left, int top, int width, int height) {
  if (!widget_) return;
  widget_->update(left, top, width, height);
  if (width > 0 && height > 0) dirty_ += QRect(left, top, width, height);
}

void TForm::PictureChanged(TImage* image) {
  changedPictures_.push_back(image);
  if (!widget_ || flushPosted_) return;
  flushPosted_ = true;
  // Before Qt's own update request, which it posts at a lower priority.
  QCoreApplication::postEvent(widget_, new QEvent(FormWidget::kFlushPictures));
}

QRegion TForm::TakePictureChanges() {
  // Pictures laid over each other in one place (a chart and its overlays)
  // change along the same rows of tiles: their rows are joined here, without a
  // union of regions per picture.
  const std::vector<TImage*> images = std::exchange(changedPictures_, {});
  std::vector<bool> taken(images.size());
  std::vector<TRect> tiles;
  std::vector<QRect> rects;
  QRegion region;
  for (std::size_t i = 0; i < images.size(); ++i) {
    if (taken[i]) continue;
    const TImage& first = *images[i];
    const TRect place{first.Left(), first.Top(), first.Left() + first.Width(),
                      first.Top() + first.Height()};
    tiles.clear();
    bool whole = false;
    for (std::size_t j = i; j < images.size(); ++j) {
      TImage& image = *images[j];
      if (taken[j] || image.Left() != place.Left || image.Top() != place.Top ||
          image.Width() != first.Width() || image.Height() != first.Height())
        continue;
      taken[j] = true;
      const std::vector<TRect> own = image.TakeChanges();
      // A picture changed as a whole gives itself, not rows of tiles.
      if (own.size() == 1 && own[0].Left == place.Left && own[0].Top == place.Top &&
          own[0].Right == place.Right && own[0].Bottom == place.Bottom)
        whole = true;
      tiles.insert(tiles.end(), own.begin(), own.end());
    }
    rects.clear();
    if (whole) {
      rects.emplace_back(place.Left, place.Top, place.Right - place.Left, place.Bottom - place.Top);
    } else {
      // Row by row, left to right: a row's pieces that meet or touch become one.
      std::sort(tiles.begin(), tiles.end(), [](const TRect& a, const TRect& b) {
        return a.Top != b.Top ? a.Top < b.Top : a.Left < b.Left;
      });
      for (const TRect& t : tiles) {
        if (!rects.empty() && rects.back().top() == t.Top && rects.back().right() + 1 >= t.Left) {
          if (t.Right - 1 > rects.back().right()) rects.back().setRight(t.Right - 1);
          continue;
        }
        rects.emplace_back(t.Left, t.Top, t.Right - t.Left, t.Bottom - t.Top);
      }
    }
    QRegion own;
    own.setRects(rects.data(), int(rects.size()));
    region += own;
  }
  return region;
}

void TForm::FlushPictureChanges() {
  const QRegion changed = TakePictureChanges();
  if (changed.isEmpty() || !widget_) return;
  widget_->update(changed);
  dirty_ += changed;
}

void TForm::PaintChanged(QImage& target) {
  FlushPictureChanges();
  QPainter painter(&target);
  painter.setClipRegion(std::exchange(dirty_, {}));
  Paint(painter);
}

void TForm::PaintIfOverdue() {
  // 25 ms: at least 40 pictures a second while keys or a dragged thumb come
  // faster than they can be drawn.
  using namespace std::chrono_literals;
  if (!widget_ || !widget_->isVisible()) return;
  FlushPictureChanges();
  if (dirty_.isEmpty()) return;
  if (std::chrono::steady_clock::now() - lastPaint_ < 25ms) return;
  // Qt paints every area waiting on the window with it, widgets included.
  widget_->repaint(dirty_);
}

void TForm::ControlChanged() {
  if (autoSize_) ApplyAutoSize();
}

void TForm::ApplyAutoSize() {
  int right = 0, bottom = 0;
  auto enclose = [&](const TControl* c) {
    right = std::max(right, c->Left() + c->Width());
    bottom = std::max(bottom, c->Top() + c->Height());
  };
  for (const TGraphicControl* g : graphics_)
    if (g->Visible()) enclose(g);
  for (const TWinControl* c : winControls_)
    if (c->Visible() && c->Handle()->parentWidget() == widget_) enclose(c);
  // Fixed: dragging the frame gives the same client area again.
  widget_->setFixedSize(right, bottom);
  width_ = right;
  height_ = bottom;
}

std::vector<TWinControl*> TForm::TabControls() const {
  // Each control's tab order counts among its siblings; a container's children
  // follow it, in their own order.
  std::vector<TWinControl*> chain;
  const std::function<void(const QWidget*)> add = [&](const QWidget* parent) {
    std::vector<TWinControl*> siblings;
    for (TWinControl* c : winControls_)
      if (c->TabOrder() >= 0 && c->Handle()->parentWidget() == parent) siblings.push_back(c);
    std::stable_sort(
        siblings.begin(), siblings.end(),
        [](const TWinControl* a, const TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (TWinControl* c : siblings) {
      chain.push_back(c);
      add(c->Handle());
    }
  };
  add(widget_);
  return chain;
}

bool TForm::KeyClicksButton(bool escape) {
  // Only a window with such a button is a dialog; elsewhere the keys stay as they were.
  TBitBtn *marked = nullptr, *focused = nullptr;
  for (TWinControl* c : winControls_) {
    auto* button = dynamic_cast<TBitBtn*>(c);
    if (!button || !button->Handle()->isVisible() || !button->Handle()->isEnabled()) continue;
    if (button->Handle() == widget_->focusWidget()) focused = button;
    if (!marked && (escape ? button->Cancel() : button->Default())) marked = button;
  }
  TBitBtn* target = marked && !escape && focused ? focused : marked;
  if (target) target->Click();
  return target != nullptr;
}

void TForm::ApplyTabOrder() {
  const auto chain = TabControls();
  for (std::size_t i = 1; i < chain.size(); ++i)
    QWidget::setTabOrder(chain[i - 1]->Handle(), chain[i]->Handle());
  tabOrderApplied_ = true;
}

bool TForm::PopupAt(int x, int y) {
  // Of the pictures under the point, the one painted last lies on top.
  const auto& graphics = Graphics();
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
    TGraphicControl* g = *it;
    if (!g->Visible() || !g->PopupMenu) continue;
    if (x < g->Left() || y < g->Top() || x >= g->Left() + g->Width() || y >= g->Top() + g->Height())
      continue;
    const QPoint at = Handle()->mapToGlobal(QPoint(x, y));
    g->PopupMenu->Popup(at.x(), at.y());
    return true;
  }
  return false;
}

void TForm::PopupByKeyboard() {
  if (!PopupMenu) return;
  // At the first picture that carries the menu, else at the window's corner.
  QPoint at(8, 8);
  for (TGraphicControl* g : Graphics())
    if (g->PopupMenu == PopupMenu && g->Visible()) {
      at = QPoint(g->Left() + 16, g->Top() + 16);
      break;
    }
  const QPoint global = Handle()->mapToGlobal(at);
  PopupMenu->Popup(global.x(), global.y());
}
