/*
 * Implements windows and the application object on top of Qt. A TForm creates a FormWidget, which
 * passes paint, close, resize and show events back to the form; the form paints its graphic
 * controls itself, while its other controls are real child widgets. TApplication provides the
 * QApplication that widgets need, takes over the registered forms, shows the first one and runs
 * the event loop until that form is closed. On the way out the forms are deleted before the
 * QApplication. The global Application pointer links the two sides and may be null, so it is
 * tested before use.
 */
#include "Forms.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <map>

#include "Messages.h"
#include "NumberText.h"
#include "QtBridge.h"

TApplication* Application = nullptr;

// The window's own widget: it paints the background and the picture controls
// and turns the window system's events into the form's behaviour.
class FormWidget : public QWidget {
 public:
  explicit FormWidget(TForm* owner) : owner_(owner) {}
  // Lets the accessibility classes below read the form's list in painting order.
  const std::vector<TGraphicControl*>& Graphics() const { return owner_->graphics_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    owner_->Paint(painter);
  }

  void closeEvent(QCloseEvent* e) override {
    e->accept();  // a hidden window keeps its contents for the next Show
    // Ends the event loop, so Run returns 0. Closing another form merely hides it.
    if (Application && Application->MainForm() == owner_) QCoreApplication::exit(0);
  }

  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    DispatchEvent(owner_->OnResize, owner_);
  }

  void showEvent(QShowEvent* e) override {
    QWidget::showEvent(e);
    // With the chain in place, Qt's first activation focuses the first control
    // in it that takes the Tab key; later ones restore the last focused control.
    if (!owner_->tabOrderApplied_) owner_->ApplyTabOrder();
  }

 private:
  TForm* owner_;
};

namespace {
// Picture controls are no widgets, so the window lists them to screen readers
// itself: each named picture of some size becomes a graphic with its name and
// place, after the window's widgets.
class PictureAccessible : public QAccessibleInterface {
 public:
  PictureAccessible(FormWidget* form, TGraphicControl* control) : form_(form), control_(control) {}
  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return form_->window()->windowHandle(); }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation) const override {
    return {};
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  // The upward link has to lead to the FormAccessible that lists this picture, so it is looked up
  // through Qt rather than stored.
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(form_);
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? QString::fromStdString(control_->AccessibleName()) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    return {form_->mapToGlobal(QPoint(control_->Left(), control_->Top())),
            QSize(control_->Width(), control_->Height())};
  }
  QAccessible::Role role() const override { return QAccessible::Graphic; }
  QAccessible::State state() const override {
    QAccessible::State s;
    // A picture has no window of its own, so a hidden form makes it invisible too.
    s.invisible = !control_->Visible() || !form_->isVisible();
    return s;
  }

 private:
  FormWidget* form_;
  TGraphicControl* control_;
};

class FormAccessible : public QAccessibleWidget {
 public:
  explicit FormAccessible(FormWidget* w) : QAccessibleWidget(w, QAccessible::Window), form_(w) {}
  ~FormAccessible() override {
    for (const auto& [control, id] : ids_) QAccessible::deleteAccessibleInterface(id);
  }
  int childCount() const override {
    return QAccessibleWidget::childCount() + int(Pictures().size());
  }
  QAccessibleInterface* child(int index) const override {
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets) return QAccessibleWidget::child(index);
    const auto pictures = Pictures();
    return index - widgets < int(pictures.size()) ? pictures[index - widgets] : nullptr;
  }
  // Compares pointers, which works because Pictures returns the cached interface of a control
  // instead of a new one.
  int indexOfChild(const QAccessibleInterface* child) const override {
    const int i = QAccessibleWidget::indexOfChild(child);
    if (i >= 0) return i;
    const auto pictures = Pictures();
    const auto it = std::find(pictures.begin(), pictures.end(), child);
    return it == pictures.end() ? -1 : QAccessibleWidget::childCount() + int(it - pictures.begin());
  }
  // Widgets lie over the pictures; of the pictures the last one painted lies on top.
  QAccessibleInterface* childAt(int x, int y) const override {
    const int widgets = QAccessibleWidget::childCount();
    for (int i = 0; i < widgets; ++i)
      if (QAccessibleInterface* w = QAccessibleWidget::child(i); Shows(w, x, y)) return w;
    const auto pictures = Pictures();
    for (auto it = pictures.rbegin(); it != pictures.rend(); ++it)
      if (Shows(*it, x, y)) return *it;
    return nullptr;
  }

 private:
  // Both the point and the rectangle are in screen coordinates; invisible children are passed over
  // so that what lies beneath can be found.
  static bool Shows(QAccessibleInterface* c, int x, int y) {
    return c && !c->state().invisible && c->rect().contains(x, y);
  }
  std::vector<QAccessibleInterface*> Pictures() const {
    std::vector<QAccessibleInterface*> list;
    for (TGraphicControl* g : form_->Graphics()) {
      if (g->AccessibleName().empty() || g->Width() <= 0 || g->Height() <= 0) continue;
      auto it = ids_.find(g);
      if (it == ids_.end())
        it = ids_.emplace(g,
                          QAccessible::registerAccessibleInterface(new PictureAccessible(form_, g)))
                 .first;
      list.push_back(QAccessible::accessibleInterface(it->second));
    }
    return list;
  }
  FormWidget* form_;
  // Filled on demand from const queries, hence mutable. It holds ids, not pointers, because Qt's
  // cache owns the interfaces.
  mutable std::map<TGraphicControl*, QAccessible::Id> ids_;
};

QAccessibleInterface* FormAccessibleFactory(const QString&, QObject* object) {
  if (auto* form = dynamic_cast<FormWidget*>(object)) return new FormAccessible(form);
  return nullptr;
}

// Turns the stored outer size into a client size: 408 x 327 becomes 400 x 300, and a size smaller
// than the frame becomes 0 instead of negative. The form starts hidden until Show.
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
}  // namespace

TForm::TForm(const TFormProps& props)
    : TWinControl(nullptr, this, FormControlProps(props)),
      color_(props.Color),
      autoSize_(props.AutoSize) {
  static const bool factoryInstalled = (QAccessible::installFactory(FormAccessibleFactory), true);
  (void)factoryInstalled;
  auto* w = new FormWidget(this);
  widget_ = w;
  w->setWindowTitle(QString::fromStdString(props.Caption));
  w->setFont(ToQWidgetFont(font_));
  // Child widgets inherit this palette and the font unless they set their own.
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, ToQColor(color_));
  pal.setColor(QPalette::WindowText, ToQColor(font_.Color));
  w->setPalette(pal);
  // Qt no longer erases the background before a paint event, so Paint has to cover the whole
  // client area itself.
  w->setAttribute(Qt::WA_OpaquePaintEvent);
  w->resize(width_, height_);
  w->move(left_, top_);
  // No control has been added yet, so this fixes the client area at 0 x 0; AddGraphic and
  // AddWinControl compute it again.
  if (autoSize_) ApplyAutoSize();
}

TForm::~TForm() {
  // The widgets go first, with all their children; the controls own no widget.
  delete widget_;
  // InvalidateArea tests this pointer, so a control that still reports a change during destruction
  // has no effect.
  widget_ = nullptr;
  graphics_.clear();
  winControls_.clear();
}

void TForm::Show() {
  QWidget* w = widget_;
  if (!w->isVisible()) w->show();
  if (QGuiApplication::platformName() != QLatin1String("offscreen"))
    w->raise();  // it only warns there
  w->activateWindow();
}

void TForm::Hide() { widget_->hide(); }
void TForm::Close() { widget_->close(); }
bool TForm::Visible() const { return widget_->isVisible(); }

void TForm::SetVisible(bool visible) {
  if (visible)
    Show();
  else
    Hide();
}

std::string TForm::Caption() const { return widget_->windowTitle().toStdString(); }
int TForm::ClientWidth() const { return widget_->width(); }
int TForm::ClientHeight() const { return widget_->height(); }

// The fill comes first and the controls follow in the order they were added, so a later one covers
// an earlier one.
void TForm::Paint(QPainter& painter) {
  painter.fillRect(QRect(0, 0, ClientWidth(), ClientHeight()), ToQColor(color_));
  for (TGraphicControl* g : graphics_)
    if (g->Visible()) g->Paint(painter);
}

// Draws the background and graphic controls only; child widgets are left out, unlike in Grab.
void TForm::PaintGraphics(QImage& target) {
  QPainter painter(&target);
  Paint(painter);
}

QImage TForm::Grab() { return widget_->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The form becomes the owner and deletes the control with itself; graphics_ and winControls_
// merely refer to controls.
void TForm::Own(TControl* control) { owned_.emplace_back(control); }

void TForm::AddGraphic(TGraphicControl* control) {
  graphics_.push_back(control);
  ControlChanged();
}

void TForm::AddWinControl(TWinControl* control) {
  winControls_.push_back(control);
  ControlChanged();
}

void TForm::InvalidateArea(int left, int top, int width, int height) {
  // Only schedules a repaint: Qt joins several requests and paints once control is back in the
  // event loop.
  if (widget_) widget_->update(left, top, width, height);
}

void TForm::ControlChanged() {
  if (autoSize_) ApplyAutoSize();
}

// Finds the furthest right and bottom edges of the visible controls, measured from the client
// area's corner. Controls at left 10, width 100 and at left 50, width 80 give a width of 130. With
// nothing visible the result is 0 x 0.
void TForm::ApplyAutoSize() {
  int right = 0, bottom = 0;
  auto enclose = [&](const TControl* c) {
    right = std::max(right, c->Left() + c->Width());
    bottom = std::max(bottom, c->Top() + c->Height());
  };
  for (const TGraphicControl* g : graphics_)
    if (g->Visible()) enclose(g);
  // A control inside a container is skipped: its position counts from the container, not from the
  // window.
  for (const TWinControl* c : winControls_)
    if (c->Visible() && c->Handle()->parentWidget() == widget_) enclose(c);
  // Fixed: dragging the frame gives the same client area again.
  widget_->setFixedSize(right, bottom);
  width_ = right;
  height_ = bottom;
}

// A negative tab order keeps a control out of the chain, and the stable sort leaves equal orders
// as they were added. Orders 2, 0, -1, 0 give the second control, the fourth, then the first.
std::vector<TWinControl*> TForm::TabControls() const {
  std::vector<TWinControl*> chain;
  for (TWinControl* c : winControls_)
    if (c->TabOrder() >= 0) chain.push_back(c);
  std::stable_sort(chain.begin(), chain.end(), [](const TWinControl* a, const TWinControl* b) {
    return a->TabOrder() < b->TabOrder();
  });
  return chain;
}

void TForm::ApplyTabOrder() {
  const auto chain = TabControls();
  // Each call places the second widget right after the first, so the pairs must be linked from
  // front to back. A chain of one or none needs no call.
  for (std::size_t i = 1; i < chain.size(); ++i)
    QWidget::setTabOrder(chain[i - 1]->Handle(), chain[i]->Handle());
  tabOrderApplied_ = true;
}

// ---------------------------------------------------------------- application

namespace {
char SystemDecimalSeparator() {
  const QString point = QLocale::system().decimalPoint();
  // toLatin1 gives 0 for a character outside Latin-1; that case and an empty text both fall back
  // to a point.
  const char c = point.isEmpty() ? '\0' : point.front().toLatin1();
  return c ? c : '.';
}

// Re-reads the separator whenever the system announces new regional settings.
class LocaleWatcher : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::LocaleChange) SetDecimalSeparator(SystemDecimalSeparator());
    // The base returns false, so the event still reaches its receiver. As a filter on the
    // application object it sees events of many objects and may read the setting several times for
    // one change.
    return QObject::eventFilter(watched, e);
  }
};

// Shows a modal message and returns once it is dismissed. Only errors carry an icon.
void ShowBox(MessageKind kind, const std::string& text) {
  QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                  QString::fromStdString(Application ? Application->Title() : std::string()),
                  QString::fromStdString(text), QMessageBox::Ok);
  // Replaces the caption that Qt would otherwise take from its translations.
  box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    // The box has not been shown yet; without this its geometry would not fit its text and the
    // centring would be off.
    box.adjustSize();
    QRect r = box.frameGeometry();
    r.moveCenter(screen->availableGeometry().center());
    box.move(r.topLeft());
  }
  box.exec();
}
}  // namespace

// QApplication keeps a reference to argc, so argc and argv must outlive this object. An already
// existing instance is used but not owned.
TApplication::TApplication(int& argc, char** argv) {
  if (!QApplication::instance()) ownApp_ = std::make_unique<QApplication>(argc, argv);
  // Only the main window ends the program, however many others are open.
  QApplication::setQuitOnLastWindowClosed(false);
  Application = this;
}

TApplication::~TApplication() {
  // Widgets must not outlive the QApplication, so the forms go first. The global pointer stays
  // valid while they are destroyed.
  DestroyForms();
  if (Application == this) Application = nullptr;
  ownApp_.reset();
}

void TApplication::Initialize() {
  SetMessageHandler(ShowBox);
  if (QFile::exists(QStringLiteral(":/images/icon.png")))
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/icon.png")));
  SetDecimalSeparator(SystemDecimalSeparator());
  // The watcher's parent is the application object, which deletes it.
  qApp->installEventFilter(new LocaleWatcher(qApp));
}

// Takes ownership of the form. The first one registered becomes the main form, and this is settled
// before OnCreate so that its handler already sees it.
void TApplication::Register(TForm* form) {
  forms_.push_back(form);
  if (!mainForm_) mainForm_ = form;
  DispatchEvent(form->OnCreate, form);
}

int TApplication::Run() {
  if (mainForm_) mainForm_->Show();
  return QApplication::exec();
}

// The program's file name without its last extension, in lower case after the first letter:
// MYAPP.exe gives "Myapp". The first letter is kept as it is.
std::string TApplication::Title() const {
  const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
  if (name.isEmpty()) return {};
  return (name.left(1) + name.mid(1).toLower()).toStdString();
}

void TApplication::DestroyForms() {
  // In reverse order of registration, so the main form, registered first, is deleted last. The
  // cleared list makes a second call do nothing.
  for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) delete *it;
  forms_.clear();
  mainForm_ = nullptr;
}
