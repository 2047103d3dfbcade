// p beyond hundredths: a fraction typed in the dialog or on the command line.
// The scroll bar stands at the nearest hundredth meanwhile; the routines take
// the double nearest the fraction, the sigma rule the fraction itself.
#include <string>

#include "Unit1/ChartMath.h"
#include "Unit1/Unit1.h"
#include "Unit10/Unit10.h"
#include "vcl/core/NumberText.h"
#include "vcl/core/Translate.h"

void TForm1::Loescher::operator()(TForm10* f) const { delete f; }

Anteil TForm1::PAnteil() const {
  return genauesP_ ? *genauesP_ : AnteilAusHundertsteln(ScrollBar3->Position());
}

std::string TForm1::PText() const {
  if (genauesP_) return genauesPText_;
  return GeneralText(Unit1::PFromPosition(ScrollBar3->Position()));
}

void TForm1::SetzeP(Anteil p, const std::string& text) {
  const int h = p.Hundertstel();
  const bool hundertstel = AnteilAusHundertsteln(h) == p;
  const bool war = genauesP_.has_value();
  if (hundertstel) {
    genauesP_.reset();
  } else {
    genauesP_ = p;
    // As typed, less the blanks around it.
    const auto b = text.find_first_not_of(" \t"), e = text.find_last_not_of(" \t");
    genauesPText_ = b == std::string::npos ? AnteilText(p) : text.substr(b, e + 1 - b);
  }
  ++pVomProgramm_;
  const bool bewegt = ScrollBar3->Position() != h;
  ScrollBar3->SetPosition(h);
  --pVomProgramm_;
  if (!bewegt && (war || genauesP_)) PGeaendert();
}

void TForm1::ZeigePEingabe() {
  if (!pEingabe_) pEingabe_.reset(new TForm10());
  pEingabe_->OnAnnehmen = [this](Anteil p, const std::string& text) { SetzeP(p, text); };
  pEingabe_->Frage(Texts::Tr("p genau eingeben"),
                   Fill(Texts::Tr("B(n; p) mit n = %1: p als Bruch a/b oder mit vier Stellen"),
                        {IntegerText(ScrollBar1->Position())}),
                   "p =", PText());
}

void TForm1::GenauP1Click(TObject*) { ZeigePEingabe(); }
