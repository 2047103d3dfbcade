#pragma once
// Fields and captions: edits, memos, rich edits, pages to read, labels and
// group boxes.
#include <string>
#include <vector>

#include "Controls.h"

class TEdit : public TWinControl {
 public:
  TEdit(TWinControl* parent, const TControlProps& props);
  std::string Text() const;
  void SetText(const std::string& text);
  // The whole text selected, so that typing replaces it.
  void SelectAll();
  TNotifyEvent OnChange;  // the text changed, by typing or by the program
};

class TMemo : public TWinControl {
 public:
  TMemo(TWinControl* parent, const TControlProps& props);
  std::vector<std::string> Lines() const;
  std::string Text() const;
};

class TRichEdit : public TWinControl {
 public:
  TRichEdit(TWinControl* parent, const TControlProps& props);
  std::vector<std::string> Lines() const;
  std::string Text() const;
};

// HTML pages to read, with their links followed inside the program's
// resources ("qrc:/handbuch/index.html"); pages are not edited.
class THtmlView : public TWinControl {
 public:
  THtmlView(TWinControl* parent, const TControlProps& props);
  // A name without a scheme is relative to the page shown, as its links are.
  void SetSource(const std::string& url);
  std::string Source() const;
  std::string Text() const;  // the shown page as plain text
};

class TLabel : public TWinControl {
 public:
  TLabel(TWinControl* parent, const TControlProps& props);
  std::string Caption() const;
  virtual void SetCaption(const std::string& caption);

 protected:
  struct Own {};  // the derived label attaches a widget of its own
  TLabel(TWinControl* parent, const TControlProps& props, Own);
};

// A label whose one line changes at every step of a drag (a sum, an error):
// drawn from glyph pictures rather than laid out and blended anew by Qt each
// time. Its glyphs sit side by side as the font's advances place them.
class TValueLabel : public TLabel {
 public:
  TValueLabel(TWinControl* parent, const TControlProps& props);
  // Paints anew only from the first glyph that changed, also when called
  // through a TLabel.
  void SetCaption(const std::string& caption) override;
};

class TGroupBox : public TWinControl {
 public:
  TGroupBox(TWinControl* parent, const TControlProps& props);
  std::string Caption() const;
};
