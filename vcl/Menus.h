#pragma once
// Context menus: a TPopupMenu with its TMenuItems as data, one row per item.
// An item's shortcut works anywhere in the menu's window (a text field keeps
// its own editing keys); OnClick runs through DispatchEvent like every handler.
// A picture control with a PopupMenu opens it on the right mouse button; the
// window's own PopupMenu opens on the Menu key and Shift+F10.
#include <memory>
#include <string>
#include <vector>

#include "Controls.h"

class QAction;
class QMenu;
class TPopupMenu;

struct TMenuItemProps {
  std::string Caption;
  std::string ShortCut;    // "Ctrl+C"; empty for none
  bool AutoCheck = false;  // a check item: choosing it toggles Checked
  bool Checked = false;
};

class TMenuItem : public TObject {
 public:
  TMenuItem(TPopupMenu* menu, const TMenuItemProps& props);
  ~TMenuItem() override;
  std::string Caption() const;
  std::string ShortCut() const;  // as written in the props
  bool Checked() const;
  void SetChecked(bool checked);  // runs nothing
  // As the user's choice: toggles a check item, then runs OnClick.
  void Click();
  TNotifyEvent OnClick;
  QAction* Handle() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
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
