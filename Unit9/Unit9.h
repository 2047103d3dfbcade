#pragma once
// The operating characteristic of the marked test: beta(p) = P_p(X in A) for
// p from 0 to 1, p0 and p1 marked, the level drawn; or the power 1 - beta(p).
// Drawn on a canvas as the chart is, so copy, files and print come the same way.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "probability/Anteil.h"
#include "probability/Guete.h"
#include "vcl/Buttons.h"
#include "vcl/Dialogs.h"
#include "vcl/Form.h"
#include "vcl/Pictures.h"
#include "vcl/TextControls.h"

class TPopupMenu;
class TMenuItem;
class TMetafile;
class TBitmap;

// The test as the main window has it marked.
struct TOCTest {
  std::uint32_t n;
  Grenzen a;  // the acceptance region
  Anteil p0, p1;
  Alpha alpha;
  const char* seite;  // "zweiseitig", as the marking says it (translated where shown)
};

class TForm9 : public TForm {
 public:
  // `test` gives the marked test; none while no test with p1 is marked.
  explicit TForm9(std::function<std::optional<TOCTest>()> test);

  // In creation order.
  TImage* Image1;       // the curve
  TValueLabel* Label1;  // beta at p0 and at p1
  TBitBtn* BitBtn1;     // "Gütefunktion 1 − β(p)": shows the power curve
  TBitBtn* BitBtn2;     // "Operationscharakteristik β(p)", in its place
  TPopupMenu* PopupMenu1;
  TMenuItem* Kopieren1;   // "Kurve kopieren"
  TMenuItem* Speichern1;  // "Kurve speichern …"
  TMenuItem* Drucken1;    // "Drucken …"
  TSaveDialog SaveDialog1{this};
  TPrintDialog PrintDialog1{this};

  void BitBtn1Click(TObject* Sender);
  void BitBtn2Click(TObject* Sender);

  // The marked test may have changed: the curve follows (nothing while hidden,
  // unless `immer`, for an export).
  void Nachfuehren(bool immer = false);
  bool Guete() const { return guete_; }
  const std::vector<OCPunkt>& Kurve() const { return kurve_; }

  // "OC: n = 50, A = [19; 31], p₀ = 0,5, p₁ = 0,6", for the files and the page.
  std::string Titel() const;
  TBitmap Bild();
  TMetafile Zeichnung();
  // PNG, SVG or PDF by the extension; empty on success, else the German message.
  std::string Speichern(const std::string& path);

 private:
  void Zeichnen();
  std::function<std::optional<TOCTest>()> test_;
  std::optional<TOCTest> gezeichnet_;
  std::vector<OCPunkt> kurve_;
  // The grid's terms for this n, kept while p0 is dragged (A moves, n stays).
  std::optional<OCTerme> terme_;
  bool guete_ = false;
};

// The curve's place in its picture: p from 0 at kOCLinks to 1 at kOCRechts,
// the probability from 0 at kOCUnten to 1 at kOCOben.
inline constexpr int kOCLinks = 56, kOCRechts = 546, kOCUnten = 360, kOCOben = 40;
