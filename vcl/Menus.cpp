/*
 * Builds Qt menus from items that insert themselves: a TMenuItem constructor makes or shares a
 * QAction, places it in the parent's menu and registers the item there, which hands over its
 * ownership. A user's choice arrives as the action's triggered signal and runs OnClick through
 * DispatchEvent. The widgets and actions live in Qt's own parent tree and may go before the items
 * do, so they are held by QPointer, which turns null then.
 */
#include "Menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

#include "Form.h"
#include "vcl/core/Translate.h"

struct TMenuItem::Impl {
  QPointer<QAction> action;
  QPointer<QMenu> subMenu;
  TForm* form = nullptr;
  QPointer<QWidget> top;  // the context menu or the menu bar the item belongs to
  std::string shortCut;
};

TMenuItem::TMenuItem(TPopupMenu* menu, const TMenuItemProps& props)
    : TMenuItem(menu->Form(), menu->Handle(), nullptr, menu->Handle(), props) {
  menu->Add(this);
}

// MakeSubMenu runs while the arguments are formed, so the parent's menu exists before this item's
// action goes into it. Later items find the same menu again.
TMenuItem::TMenuItem(TMenuItem* parent, const TMenuItemProps& props)
    : TMenuItem(parent->d_->form, parent->d_->top, parent, parent->MakeSubMenu(), props) {
  parent->items_.push_back(this);
  parent->owned_.emplace_back(this);
}

TMenuItem::TMenuItem(TMainMenu* menu, const TMenuItemProps& props) : d_(std::make_unique<Impl>()) {
  d_->form = menu->Form();
  d_->top = menu->Handle();
  // "&Datei": the letter after & opens the menu with Alt.
  d_->subMenu = new QMenu(QString::fromStdString(Texts::Tr(props.Caption)), menu->Handle());
  // addMenu returns the action that stands for the menu in the bar; through it Caption and
  // SetEnabled work here as for a plain item.
  d_->action = menu->Handle()->addMenu(d_->subMenu.data());
  menu->Add(this);
}

// Connects nothing: the action already runs the OnClick of `shared`, and a second connection would
// answer a choice twice. The children are listed in `items_` but not in `owned_`, since they
// belong to `shared` and must be destroyed only once.
TMenuItem::TMenuItem(TMenuItem* parent, TMenuItem& shared)
    : d_(std::make_unique<Impl>()), parent_(parent), shared_(&shared) {
  d_->form = parent->d_->form;
  d_->top = parent->d_->top;
  d_->action = shared.d_->action;
  d_->subMenu = shared.d_->subMenu;
  d_->shortCut = shared.d_->shortCut;
  items_ = shared.items_;
  if (QMenu* into = parent->MakeSubMenu(); into && d_->action) into->addAction(d_->action.data());
  parent->items_.push_back(this);
  parent->owned_.emplace_back(this);
}

TMenuItem::TMenuItem(TForm* form, QWidget* top, TMenuItem* parent, QMenu* into,
                     const TMenuItemProps& props)
    : d_(std::make_unique<Impl>()), parent_(parent) {
  d_->form = form;
  d_->top = top;
  d_->shortCut = props.ShortCut;
  // A separator needs no text, key or handler, so it is finished here.
  if (props.Caption == "-") {
    d_->action = into->addSeparator();
    return;
  }
  // Caption "Kopieren" with "Ctrl+C" becomes "Kopieren", a tab and the key's name, "Strg+C" in
  // German. QMenu shows what follows the tab in its shortcut column, and Caption() cuts it off
  // again.
  QString text = QString::fromStdString(Texts::Tr(props.Caption));
  // The keys' names as Qt's catalogue for the program's language gives them.
  if (!props.ShortCut.empty())
    text += QLatin1Char('\t') +
            QKeySequence(QString::fromStdString(props.ShortCut)).toString(QKeySequence::NativeText);
  auto* action = new QAction(text, into);
  d_->action = action;
  action->setCheckable(props.AutoCheck);
  action->setChecked(props.Checked);
  if (!props.ShortCut.empty()) {
    action->setShortcut(QKeySequence(QString::fromStdString(props.ShortCut)));
    action->setShortcutContext(Qt::WindowShortcut);
  }
  into->addAction(action);
  // The window carries the actions too, so their keys work without the menu open.
  if (QWidget* window = form->Handle()) window->addAction(action);
  // Qt has toggled a check item already when it reports the choice.
  QObject::connect(action, &QAction::triggered, action, [this] { DispatchEvent(OnClick, this); });
}

// Defined here, where Impl is complete, as its unique_ptr needs for deleting it.
TMenuItem::~TMenuItem() = default;

QMenu* TMenuItem::MakeSubMenu() {
  if (!d_->subMenu && d_->action) {
    // Parented to the top menu, so it goes with it and opens as its child.
    d_->subMenu = new QMenu(d_->top.data());
    d_->action->setMenu(d_->subMenu.data());
  }
  return d_->subMenu;
}

QMenu* TMenuItem::SubMenu() const { return d_->subMenu; }
bool TMenuItem::IsLine() const { return d_->action && d_->action->isSeparator(); }

std::string TMenuItem::Caption() const {
  if (IsLine()) return "-";
  return d_->action ? d_->action->text().section(QLatin1Char('\t'), 0, 0).toStdString()
                    : std::string();
}
std::string TMenuItem::ShortCut() const { return d_->shortCut; }
bool TMenuItem::Checked() const { return d_->action && d_->action->isChecked(); }
bool TMenuItem::Enabled() const { return d_->action && d_->action->isEnabled(); }
void TMenuItem::SetEnabled(bool enabled) {
  if (d_->action) d_->action->setEnabled(enabled);
}
// The blocker holds back the action's toggled and changed signals, so a state set by the program
// does not look like a choice.
void TMenuItem::SetChecked(bool checked) {
  if (d_->action) {
    const QSignalBlocker block(d_->action);
    d_->action->setChecked(checked);
  }
}
// An item that shows another passes the call on, so the handler that runs is the one a user's
// choice would reach. The toggle comes before the handler, as in Qt: clicking a checked item lets
// OnClick see Checked() as false.
void TMenuItem::Click() {
  if (shared_) return shared_->Click();
  if (d_->action && d_->action->isCheckable()) SetChecked(!Checked());
  DispatchEvent(OnClick, this);
}
QAction* TMenuItem::Handle() const { return d_->action; }

struct TPopupMenu::Impl {
  QPointer<QMenu> menu;
};

TPopupMenu::TPopupMenu(TForm* form) : d_(std::make_unique<Impl>()), form_(form) {
  QWidget* window = form->Handle();
  d_->menu = new QMenu(window);
  form->OwnComponent(this);
  // Both keys a keyboard user expects for the context menu, wherever the focus
  // is in the window.
  for (const QKeySequence& key :
       {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
    auto* shortcut = new QShortcut(key, window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, [this] {
      // Asked when the key is pressed, since the form's PopupMenu can change after this menu was
      // made; a menu that is not the current one stays shut.
      if (form_->PopupMenu == this) form_->PopupByKeyboard();
    });
  }
}

TPopupMenu::~TPopupMenu() = default;

// Takes ownership, so the item must have been created with new and must not be deleted elsewhere.
// `items_` keeps the order for callers, `owned_` the lifetime.
void TPopupMenu::Add(TMenuItem* item) {
  items_.push_back(item);
  owned_.emplace_back(item);
}

void TPopupMenu::Popup(int screenX, int screenY) {
  if (d_->menu) d_->menu->popup(QPoint(screenX, screenY));
}
bool TPopupMenu::IsOpen() const { return d_->menu && d_->menu->isVisible(); }
void TPopupMenu::CloseMenu() {
  if (d_->menu) d_->menu->hide();
}
QMenu* TPopupMenu::Handle() const { return d_->menu; }

struct TMainMenu::Impl {
  QPointer<QMenuBar> bar;
};

TMainMenu::TMainMenu(TForm* form) : d_(std::make_unique<Impl>()), form_(form) {
  // The bar must exist before the first item is made, whose constructor adds its menu to Handle().
  d_->bar = new QMenuBar();
  form->OwnComponent(this);
  form->SetMenuBar(d_->bar.data());
}

TMainMenu::~TMainMenu() = default;
QMenuBar* TMainMenu::Handle() const { return d_->bar; }

// Called at the end of the item's constructor, when its action is already in the bar; from then on
// the item lives as long as this menu.
void TMainMenu::Add(TMenuItem* item) {
  items_.push_back(item);
  owned_.emplace_back(item);
}
