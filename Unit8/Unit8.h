#pragma once
// TForm8: the handbook, a window of HTML pages to read, kept in the program's
// resources under ":/handbuch/".
#include <string>

#include "vcl/Controls.h"
#include "vcl/Form.h"
#include "vcl/TextControls.h"

class TForm8 : public TForm {
 public:
  TForm8();
  THtmlView* HtmlView1;  // the page shown; its links lead to the other pages
  // Shows the window at the page ("index.html", "fenster.html", ...), or at a
  // place in it ("fenster.html#simulation").
  void ZeigeSeite(const std::string& page);
};

// The handbook's pages, the overview first.
inline constexpr const char* kHandbuchSeiten[] = {"index.html", "fenster.html", "werkzeuge.html",
                                                  "faustregeln.html", "kommandozeile.html"};
