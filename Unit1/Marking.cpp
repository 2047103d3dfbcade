// What an active marking is, in words under the chart and as lines in it.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "Unit1/ChartGeometry.h"
#include "Unit1/ChartMath.h"
#include "Unit1/Unit1.h"
#include "Unit5/Unit5.h"
#include "probability/ProbabilityText.h"
#include "vcl/core/NumberText.h"
#include "vcl/core/Translate.h"
#include "vcl/gfx/Graphics.h"

using namespace Unit1;

namespace {

// {a}, {a; b} or {a; …; b}
std::string Menge(int a, int b) {
  if (a == b) return "{" + IntegerText(a) + "}";
  return "{" + IntegerText(a) + (b == a + 1 ? "; " : "; …; ") + IntegerText(b) + "}";
}

std::string Ablehnungsbereich(int untere, int obere, int n) {
  std::string links = untere > 0 ? Menge(0, untere - 1) : "";
  std::string rechts = obere < n ? Menge(obere + 1, n) : "";
  if (links.empty() && rechts.empty()) return "∅";
  if (links.empty() || rechts.empty()) return links + rechts;
  return links + " ∪ " + rechts;
}

const char* SeitenText(Seite s) {
  switch (s) {
    case Seite::links:
      return Texts::Mark("linksseitig");
    case Seite::rechts:
      return Texts::Mark("rechtsseitig");
    default:
      return Texts::Mark("zweiseitig");
  }
}

// The share of the normal distribution within mu ± c·sigma, as the menu names it
// (a text: its decimal separator is the language's).
const char* Naeherung(int c100) {
  switch (c100) {
    case 100:
      return Texts::Mark("68,3 %");
    case 200:
      return Texts::Mark("95,4 %");
    case 300:
      return Texts::Mark("99,7 %");
    case 164:
      return "90 %";
    case 196:
      return "95 %";
    default:
      return "99 %";
  }
}

std::string Zwei(Extended v) { return FixedText(v, 15, 2); }

}  // namespace

std::vector<std::string> TForm1::MarkierungsTeile() const {
  const int n = ScrollBar1->Position();
  const int untere = ScrollBar4->Position(), obere = ScrollBar5->Position();
  if (markierung_.art == Markierung::test) {
    const Extended alpha = Extended(markierung_.alpha.zaehler) * 100 / markierung_.alpha.nenner;
    const auto nn = static_cast<std::uint32_t>(n);
    // Irrtum's two sums, from the terms the chart drew where it drew them for this n and p.
    Extended irrtum;
    if (const TGezeichnet::Spalte& b = gezeichnet_->binom; b.Fuer(nn, PWert())) {
      Extended links = 0, rechts = 0;
      for (int k = 0; k < untere && k <= n; ++k) links += b.werte[std::size_t(k)];
      for (int k = n; k > obere && k >= 0; --k) rechts += b.werte[std::size_t(k)];
      irrtum = links + rechts;
    } else {
      irrtum = Irrtum(nn, PWert(), {untere, obere});
    }
    std::vector<std::string> teile = {
        Fill(Texts::Tr("Annahmebereich A = [%1; %2], Ablehnungsbereich %3"),
             {IntegerText(untere), IntegerText(obere), Ablehnungsbereich(untere, obere, n)}),
        Fill(Texts::Tr("α = %1 % %2, tatsächliche Irrtumswahrscheinlichkeit P(X ∉ A) = %3"),
             {GeneralText(alpha), Texts::Tr(SeitenText(markierung_.seite)),
              ProbabilityText(irrtum)})};
    if (const std::optional<Anteil>& p1 = markierung_.p1) {
      // FehlerZweiterArt's sum, from the terms the chart draws.
      const std::vector<Extended>& werte = Alternativwerte();
      Extended beta = 0;
      for (int k = std::max(untere, 0); k <= obere && k <= n; ++k) beta += werte[std::size_t(k)];
      teile.push_back(Fill(Texts::Tr("Fehler 2. Art bei p₁ = %1: β = P₁(X ∈ A) = %2"),
                           {AnteilText(*p1), ProbabilityText(beta)}));
    }
    return teile;
  }
  if (markierung_.art == Markierung::sigma) {
    // Hundredths as pos / 100, the digits they always had.
    const Anteil p = PGenau() ? PAnteil() : Anteil{std::uint32_t(ScrollBar3->Position()), 100};
    const std::int64_t a = p.zaehler, b = p.nenner;
    const Extended mu = Extended(n) * a / b;
    const Extended sigma = std::sqrt(Extended(n) * a * (b - a)) / b;
    const Extended c = Extended(markierung_.c100) / 100;
    const std::string cText = GeneralText(c) + "σ";
    return {Fill(Texts::Tr("μ = %1, σ = %2, [μ − %3; μ + %3] = [%4; %5], P = %6 (Näherung ≈ %7)"),
                 {GeneralText(mu), Zwei(sigma), cText, Zwei(mu - c * sigma), Zwei(mu + c * sigma),
                  ProbabilityText(summe), Texts::Tr(Naeherung(markierung_.c100))})};
  }
  return {};
}

void TForm1::MarkierungZeichnen(int pitch) {
  const std::vector<std::string> teile = MarkierungsTeile();
  std::string zeilen;
  for (const std::string& t : teile) zeilen += (zeilen.empty() ? "" : ",\n") + t;
  // A third line (the error of the second kind) takes the room down to the window's edge.
  const int hoehe = teile.size() > 2 ? 45 : 36;
  if (Label9->Height() != hoehe)
    Label9->SetBounds(Label9->Left(), Label9->Top(), Label9->Width(), hoehe);
  if (Label9->Caption() != zeilen) Label9->SetCaption(zeilen);
  Label9->SetVisible(!teile.empty());
  if (teile.empty()) return;

  // A thin line at mu; for a test the region's two edges, each with its limit.
  TCanvas& c = *Image1->Canvas();
  constexpr int kOben = 24;
  const auto senkrecht = [&](int x, TColor farbe) {
    c.Pen.Color = farbe;
    c.Pen.Width = 1;
    c.MoveTo(x, kOben);
    c.LineTo(x, kBaseline);
  };
  const Anteil p = PGenau() ? PAnteil() : Anteil{std::uint32_t(ScrollBar3->Position()), 100};
  const int muX = kFirstOutcomeX + Round(Extended(pitch) * n * p.zaehler / p.nenner);
  senkrecht(muX, Palette.Axis);
  c.Font.Color = Palette.Axis;
  c.Brush.Color = Palette.Ground;
  c.TextOut(muX + 3, kOben - 14, "μ");
  if (markierung_.art != Markierung::test) return;
  const int untere = ScrollBar4->Position(), obere = ScrollBar5->Position();
  const int h = Round(pitch * kBarHalfWidth);
  const int linksX = OutcomeX(pitch, static_cast<std::uint32_t>(untere)) - h - 1;
  const int rechtsX = OutcomeX(pitch, static_cast<std::uint32_t>(obere)) + h;
  senkrecht(linksX, Palette.RangeBars);
  senkrecht(rechtsX, Palette.RangeBars);
  c.Font.Color = Palette.RangeBars;
  const std::string u = IntegerText(untere), o = IntegerText(obere);
  c.TextOut(linksX - 2 - c.TextWidth(u), kOben, u);
  c.TextOut(rechtsX + 3, kOben, o);
}
