// The error of the second kind of the marked test: B(n; p1) beside B(n; p0)
// on the chart, beta in the marking's words, and the window of the operating
// characteristic. It ends with the test's marking.
#include <algorithm>
#include <string>
#include <vector>

#include "Unit1/ChartGeometry.h"
#include "Unit1/ChartMath.h"
#include "Unit1/Unit1.h"
#include "Unit10/Unit10.h"
#include "Unit5/Unit5.h"
#include "Unit9/Unit9.h"
#include "probability/Probability.h"
#include "vcl/Menus.h"
#include "vcl/core/Messages.h"
#include "vcl/core/NumberText.h"
#include "vcl/core/Translate.h"
#include "vcl/gfx/Graphics.h"

using namespace Unit1;

namespace {
// Puts the alternative p1 into the marked test and draws B(n; p1) as outlines around the bars of
// B(n; p0). A p1 taken from the dialog goes into markierung_; AlternativeOben turns its terms into
// pixel tops, which AlternativeZeichnen or, for single outcomes, AlternativeSpalte draws. All of
// it rests on a marking of the kind test, and the curve also on a p1. The window of the operating
// characteristic keeps no copy of the test but asks for it through a callback.
const char* const kOhneTest = Texts::Mark(
    "Der Fehler 2. Art gehört zu einem Test: erst einen Annahmebereich markieren "
    "(Annahmebereich markieren), dann das wahre p₁ eingeben.");
const char* Seitenwort(Seite s) {
  return s == Seite::links    ? Texts::Mark("linksseitig")
         : s == Seite::rechts ? Texts::Mark("rechtsseitig")
                              : Texts::Mark("zweiseitig");
}
}  // namespace

// Stands here because TForm9 is complete only with Unit9.h; deleting an incomplete type could skip
// its destructor.
void TForm1::Loescher::operator()(TForm9* f) const { delete f; }

bool TForm1::MarkiereAlternative(Anteil p1) {
  // Tested again although the dialog's opener did so: the answer comes through a callback, and
  // callers open the curve only on true.
  if (markierung_.art != Markierung::test) return false;
  markierung_.p1 = p1;
  MarkierungAnwenden(true);
  return true;
}

void TForm1::ZeigeAlternativeEingabe(bool dannOC) {
  if (markierung_.art != Markierung::test) {
    ShowMessage(Texts::Tr(kOhneTest));
    return;
  }
  if (!pEingabe_) pEingabe_.reset(new TForm10());
  // The dialog is shared with the exact input of p, so the callback is set at each opening; a kept
  // one would send the answer to the wrong place.
  pEingabe_->OnAnnehmen = [this, dannOC](Anteil p1, const std::string&) {
    if (MarkiereAlternative(p1) && dannOC) ZeigeOC();
  };
  const std::string p1 = markierung_.p1 ? AnteilText(*markierung_.p1) : "";
  pEingabe_->Frage(Texts::Tr("Fehler 2. Art"),
                   Fill(Texts::Tr("H₀: p₀ = %1; n = %2; A = [%3; %4]; das wahre p:"),
                        {PText(), IntegerText(ScrollBar1->Position()),
                         IntegerText(ScrollBar4->Position()), IntegerText(ScrollBar5->Position())}),
                   "p₁ =", p1);
}

void TForm1::Fehler2Art1Click(TObject*) { ZeigeAlternativeEingabe(); }

void TForm1::ZeigeOC(bool fenster) {
  if (!oc_)
    oc_.reset(new TForm9([this]() -> std::optional<TOCTest> {
      // Runs at each query, so the window gets the limits, p and p1 of that moment, and nullopt
      // once the test or its p1 is gone.
      if (markierung_.art != Markierung::test || !markierung_.p1) return std::nullopt;
      return TOCTest{static_cast<std::uint32_t>(ScrollBar1->Position()),
                     {ScrollBar4->Position(), ScrollBar5->Position()},
                     PAnteil(),
                     *markierung_.p1,
                     markierung_.alpha,
                     Seitenwort(markierung_.seite)};
    }));
  if (fenster) oc_->Show();
  oc_->Nachfuehren(true);
}

void TForm1::OC1Click(TObject*) {
  if (markierung_.art == Markierung::test && markierung_.p1)
    ZeigeOC();
  else
    ZeigeAlternativeEingabe(true);  // the curve needs the test and its p1 first
}

void TForm1::OCNachfuehren() {
  // Does nothing until ZeigeOC has made the window.
  if (oc_) oc_->Nachfuehren();
}

const std::vector<Extended>& TForm1::Alternativwerte() const {
  const auto n = static_cast<std::uint32_t>(ScrollBar1->Position());
  // Requires a p1: the optional is read unchecked, so callers test it first.
  const double p1 = markierung_.p1->Wert();
  // The terms are formed again only for another n or p1; moving a limit or the y scale reuses
  // them.
  if (n != alternativN_ || p1 != alternativP_) {
    alternativwerte_.resize(n + 1);
    for (std::uint32_t k = 0; k <= n; ++k) alternativwerte_[k] = binomialExtended(n, k, p1);
    alternativN_ = n;
    alternativP_ = p1;
  }
  return alternativwerte_;
}

std::vector<int> TForm1::AlternativeOben(int yscale) const {
  if (markierung_.art != Markierung::test || !markierung_.p1) return {};
  const std::vector<Extended>& werte = Alternativwerte();
  const bool kumuliert = Kumuliert1->Checked();
  // Sized by the n of the drawing under way, while the terms follow ScrollBar1; the two must
  // agree.
  std::vector<int> oben(n + 1);
  Extended bis = 0;
  for (std::uint32_t k = 0; k <= n; ++k) {
    bis += werte[k];
    // Goes through double as the bars' heights do, so equal probabilities get equal tops. At y
    // scale 150 a term of 0.1 is 150 pixels high, its top at 380 - 150 = 230.
    const double wert = static_cast<double>(kumuliert ? bis : werte[k]);
    oben[k] = kBaseline - Round(Extended(wert) * yscale * 10);
  }
  return oben;
}

void TForm1::AlternativeZeichnen(TCanvas& c, int pitch, int halfWidth, const std::vector<int>& oben,
                                 const std::vector<int>& tops) {
  // Tops must hold an entry for each one in oben.
  if (!oben.empty()) c.Pen.Width = 1;
  for (std::uint32_t k = 0; k < oben.size(); ++k)
    AlternativeSpalte(c, pitch, halfWidth, k, oben[k], tops[k]);
}

void TForm1::AlternativeSpalte(TCanvas& c, int pitch, int halfWidth, std::uint32_t k, int top,
                               int barTop) {
  // A term that rounds to no height gets no outline either.
  if (top >= kBaseline) return;
  const int untere = ScrollBar4->Position(), obere = ScrollBar5->Position();
  c.Pen.Width = 1;
  const int x = OutcomeX(pitch, k), ki = static_cast<int>(k);
  // The bar of B(n; p0) keeps its colour: what lies in its columns is drawn
  // only above its top, as if under it.
  const int bar = std::max(barTop, 0);
  // Only outcomes within the acceptance region are filled: together they show beta.
  if (top < bar && untere <= ki && ki <= obere) {
    c.Pen.Color = Palette.AlternativeFill;
    c.Brush.Color = Palette.AlternativeFill;
    c.Rectangle(x - halfWidth, top, x + halfWidth, bar);
  }
  // The outline just outside the bar's columns, its top one row above.
  const int l = x - halfWidth - 1, r = x + halfWidth;
  // With n = 20 the pitch is 30 and halfWidth 6: outcome 10 lies at x = 380, its bar in columns
  // 374 to 385, the outline in 373 and 386.
  c.Pen.Color = Palette.Alternative;
  c.MoveTo(l, kBaseline - 1);
  c.LineTo(l, top - 2);
  c.MoveTo(r, top - 1);
  c.LineTo(r, kBaseline);
  // Where the bar of B(n; p0) is higher, the top edge would cross it and is left out; the sides
  // stay visible beside it.
  if (top - 1 < bar) {
    c.MoveTo(l, top - 1);
    c.LineTo(r + 1, top - 1);
  }
}
