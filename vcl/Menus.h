#pragma once
// Context menus: a TPopupMenu with its TMenuItems as data, one row per item.
// An item's shortcut works anywhere in the menu's window (a text field keeps
// its own editing keys); OnClick runs through DispatchEvent like every handler.
// A picture control with a PopupMenu opens it on the right mouse button; the
// window's own PopupMenu opens on the Menu key and Shift+F10. An item that is
// given items of its own is a submenu; an item captioned "-" is a separator.
// A window's TMainMenu is its menu bar: its items are the menus, their items
// may share a context menu's item (the same action, check mark and handler).
#include <memory>
#include <string>
#include <vector>

#include "Controls.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class TPopupMenu;
class TMainMenu;

struct TMenuItemProps {
  std::string Caption;     // "-" for a separator line
  std::string ShortCut;    // "Ctrl+C"; empty for none
  bool AutoCheck = false;  // a check item: choosing it toggles Checked
  bool Checked = false;
};

class TMenuItem : public TObject {
 public:
  TMenuItem(TPopupMenu* menu, const TMenuItemProps& props);
  // An item of a submenu: `parent` becomes a submenu with its first item.
  TMenuItem(TMenuItem* parent, const TMenuItemProps& props);
  // A menu of the menu bar.
  TMenuItem(TMainMenu* menu, const TMenuItemProps& props);
  // Shows `shared` in `parent` too: one action, so both show the same check
  // mark, and choosing either runs `shared`'s OnClick. Owned by `parent`.
  TMenuItem(TMenuItem* parent, TMenuItem& shared);
  ~TMenuItem() override;
  // The submenu's items in order; empty for a plain item. Owned by this item.
  const std::vector<TMenuItem*>& Items() const { return items_; }
  TMenuItem* Parent() const { return parent_; }
  bool IsLine() const;
  std::string Caption() const;
  std::string ShortCut() const;  // as written in the props
  bool Checked() const;
  void SetChecked(bool checked);  // runs nothing
  // A disabled item is shown greyed; neither it nor its key can be chosen.
  bool Enabled() const;
  void SetEnabled(bool enabled);
  // As the user's choice: toggles a check item, then runs OnClick.
  void Click();
  TNotifyEvent OnClick;
  QAction* Handle() const;
  QMenu* SubMenu() const;  // null until the first item is added

 private:
  TMenuItem(TForm* form, QWidget* top, TMenuItem* parent, QMenu* into, const TMenuItemProps& props);
  QMenu* MakeSubMenu();
  struct Impl;
  std::unique_ptr<Impl> d_;
  TMenuItem* parent_ = nullptr;
  TMenuItem* shared_ = nullptr;  // the item shown here too; null for an item of its own
  std::vector<TMenuItem*> items_;
  std::vector<std::unique_ptr<TMenuItem>> owned_;
};

// The window's menu bar, above its client area: the window grows by the bar's
// height and its controls keep their places under it.
class TMainMenu : public TObject {
 public:
  explicit TMainMenu(TForm* form);  // owned by the window; its menus by the bar
  ~TMainMenu() override;
  const std::vector<TMenuItem*>& Items() const { return items_; }
  QMenuBar* Handle() const;
  TForm* Form() const { return form_; }

  void Add(TMenuItem* item);  // used by TMenuItem

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
  TForm* form_;
  std::vector<TMenuItem*> items_;
  std::vector<std::unique_ptr<TMenuItem>> owned_;
};

class TPopupMenu : public TObject {
 public:
  // Owned by the window; its items by the menu.
  explicit TPopupMenu(TForm* form);
  ~TPopupMenu() override;
  const std::vector<TMenuItem*>& Items() const { return items_; }
  // Opens the menu at a point of the screen; returns at once.
  void Popup(int screenX, int screenY);
  bool IsOpen() const;
  void CloseMenu();
  QMenu* Handle() const;
  TForm* Form() const { return form_; }

  void Add(TMenuItem* item);  // used by TMenuItem

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
  TForm* form_;
  std::vector<TMenuItem*> items_;
  std::vector<std::unique_ptr<TMenuItem>> owned_;
};
