/*
 * Draws the chance of keeping H₀, or with guete_ set its complement, as a curve over p, and hands
 * the picture on to clipboard, files and printer. Nachfuehren fetches the test through the
 * callback, recomputes kurve_ only where its inputs changed and then calls Zeichnen, which works
 * from the stored members alone. The two buttons merely flip guete_ and draw again. Bild takes the
 * picture as pixels, Zeichnung runs Zeichnen once more while the canvas records it, and Speichern
 * picks one of the two by the file's extension.
 */
#include "Unit9/Unit9.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "vcl/Clipboard.h"
#include "vcl/Compose.h"
#include "vcl/Files.h"
#include "vcl/Menus.h"
#include "vcl/core/Messages.h"
#include "vcl/core/NumberText.h"
#include "vcl/core/Printable.h"
#include "vcl/core/Translate.h"
#include "vcl/gfx/Metafile.h"

namespace {

// Paper colours: the curve is a figure for the exercise book.
const TColor kGrund = clWhite, kAchse = clBlack, kGitter = RGB(210, 210, 210);
const TColor kKurve = RGB(0, 0, 160), kNiveau = RGB(220, 0, 0), kP1 = RGB(0, 150, 150);

// p = 0,5 gives 56 + 0,5 · 490 = 301.
int X(Extended p) { return kOCLinks + int(std::lrint(p * (kOCRechts - kOCLinks))); }
// Canvas rows grow downwards, so the value is subtracted from the bottom: v = 0,25 gives 360 −
// 0,25 · 320 = 280.
int Y(Extended v) { return kOCUnten - int(std::lrint(v * (kOCUnten - kOCOben))); }

std::string Prozent(Alpha a) { return GeneralText(Extended(a.zaehler) * 100 / a.nenner) + " %"; }

// A dot counts only behind the last slash: "a.b/kurve" has no extension, "Bild.PNG" gives "png".
std::string Extension(const std::string& path) {
  const auto slash = path.find_last_of('/');
  const auto dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string ext = path.substr(dot + 1);
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which
  // the bytes of an umlaut can be.
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char ch) { return char(std::tolower(ch)); });
  return ext;
}

}  // namespace

// The callback is only stored here. Nothing is asked or drawn until Nachfuehren runs.
TForm9::TForm9(std::function<std::optional<TOCTest>()> test)
    : TForm({.Caption = Texts::Mark("Operationscharakteristik"),
             .Left = 840,  // beside the main window, where the value table also opens
             .Top = 95,
             .Width = 600,
             .Height = 500,
             .Color = clTeal,
             .Font = {.Name = "Arial", .Height = 11, .Bold = true}}),
      test_(std::move(test)) {
  // clang-format off
  Image1  = new TImage(this,      {.Left = 8,   .Top = 8,   .Width = 576, .Height = 400, .AccessibleName = Texts::Mark("Operationscharakteristik")});
  Label1  = new TValueLabel(this, {.Left = 8,   .Top = 416, .Width = 576, .Height = 16});
  BitBtn1 = new TBitBtn(this,     {.Left = 8,   .Top = 440, .Width = 209, .Height = 25, .Caption = Texts::Mark("Gütefunktion 1 − β(p)"), .TabOrder = 0, .Hint = Texts::Mark("Zeigt die Wahrscheinlichkeit, H₀ abzulehnen.")});
  // Lies exactly over BitBtn1 and starts hidden, in step with guete_ = false; the click handlers
  // keep just one of the two visible.
  BitBtn2 = new TBitBtn(this,     {.Left = 8,   .Top = 440, .Width = 209, .Height = 25, .Caption = Texts::Mark("Operationscharakteristik β(p)"), .TabOrder = 1, .Visible = false, .Hint = Texts::Mark("Zeigt die Wahrscheinlichkeit, H₀ beizubehalten.")});
  // clang-format on
  PopupMenu1 = new TPopupMenu(this);
  // clang-format off
  Kopieren1  = new TMenuItem(PopupMenu1, {.Caption = Texts::Mark("Kurve kopieren"),     .ShortCut = "Ctrl+C"});
  Speichern1 = new TMenuItem(PopupMenu1, {.Caption = Texts::Mark("Kurve speichern …"),  .ShortCut = "Ctrl+S"});
  Drucken1   = new TMenuItem(PopupMenu1, {.Caption = Texts::Mark("Drucken …"),          .ShortCut = "Ctrl+P"});
  // clang-format on
  PopupMenu = PopupMenu1;
  Image1->PopupMenu = PopupMenu1;

  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  Kopieren1->OnClick = [this](TObject*) { ClipboardSetBitmap(Bild()); };
  Speichern1->OnClick = [this](TObject*) {
    SaveDialog1.Title = Texts::Tr("Kurve speichern");
    SaveDialog1.Filters = {{Texts::Tr("PNG-Bild"), "png"},
                           {Texts::Tr("SVG-Zeichnung"), "svg"},
                           {Texts::Tr("PDF-Dokument"), "pdf"}};
    // The dialog is a member, so a name from an earlier save stays and is offered again; only an
    // empty one gets the default.
    if (SaveDialog1.FileName.empty())
      SaveDialog1.FileName = Texts::Tr("Operationscharakteristik") + ".png";
    if (!SaveDialog1.Execute()) return;
    if (const std::string message = Speichern(SaveDialog1.FileName); !message.empty())
      ShowMessage(message);
  };
  Drucken1->OnClick = [this](TObject*) {
    TPrinter printer;
    if (!PrintDialog1.Execute(printer)) return;
    if (const std::string reason = printer.PrintDrawing(Zeichnung(), Titel()); !reason.empty())
      ShowMessage(Fill(Texts::Tr("Die Kurve ließ sich nicht drucken. %1"), {reason}));
  };
}

// kurve_ holds β for either view, so switching needs a new drawing but no new computation. The
// flag must be set before Zeichnen reads it.
void TForm9::BitBtn1Click(TObject*) {
  guete_ = true;
  BitBtn1->Hide();
  BitBtn2->Show();
  Zeichnen();
}

void TForm9::BitBtn2Click(TObject*) {
  guete_ = false;
  BitBtn2->Hide();
  BitBtn1->Show();
  Zeichnen();
}

// With a hidden window the curve may be out of date, so an export has to call this with `immer`
// before Bild, Zeichnung or Titel.
void TForm9::Nachfuehren(bool immer) {
  if (!Visible() && !immer) return;
  std::optional<TOCTest> t = test_ ? test_() : std::nullopt;
  // α and the side are left out because the curve does not depend on them. If only they changed,
  // the points stay, and the drawing below still shows the new level and label.
  const bool gleich = t && gezeichnet_ && t->n == gezeichnet_->n && t->a == gezeichnet_->a &&
                      t->p0 == gezeichnet_->p0 && t->p1 == gezeichnet_->p1;
  if (!gleich) {
    // The terms depend on n alone and are built anew only when it changes. After this line terme_
    // holds a value whenever t does, which the next line relies on.
    if (t && (!terme_ || terme_->n() != t->n)) terme_.emplace(t->n);
    kurve_ = t ? OCKurve(*terme_, t->a, t->p0.Wert(), t->p1.Wert()) : std::vector<OCPunkt>{};
  }
  // Moved only now, since the comparison and the computation above still read t.
  gezeichnet_ = std::move(t);
  Zeichnen();
}

void TForm9::Zeichnen() {
  TCanvas& c = *Image1->Canvas();
  const int w = Image1->Width(), h = Image1->Height();
  c.Pen.Width = 1;
  // Pen and brush share the paper colour, so the rectangle wipes the previous drawing up to its
  // border.
  c.Pen.Color = kGrund;
  c.Brush.Color = kGrund;
  c.Rectangle(0, 0, w, h);
  c.Font.Color = kAchse;
  if (!gezeichnet_) {
    const std::vector<std::string> zeilen = TextLines(Texts::Tr(
        "Kein Test mit einem wahren p₁ markiert: erst einen\nAnnahmebereich markieren, dann "
        "„Fehler 2. Art …“."));
    for (std::size_t i = 0; i < zeilen.size(); ++i)
      c.TextOut(kOCLinks, kOCOben + 16 * int(i), zeilen[i]);
    // Emptied too, or the values of the last test would stay below a picture without a curve.
    Label1->SetCaption("");
    return;
  }
  const TOCTest& t = *gezeichnet_;

  // The grid every 0,1 on both axes, the axes over it.
  for (int i = 0; i <= 10; ++i) {
    // Computed from i each time rather than by adding 0,1, so that no rounding error builds up and
    // the labels stay short.
    const Extended v = Extended(i) / 10;
    const std::string text = GeneralText(v);
    c.Pen.Color = i == 0 ? kAchse : kGitter;
    c.MoveTo(X(v), kOCUnten);
    c.LineTo(X(v), kOCOben - 1);
    c.MoveTo(kOCLinks, Y(v));
    c.LineTo(kOCRechts + 1, Y(v));
    c.Brush.Color = kGrund;
    c.TextOut(X(v) - c.TextWidth(text) / 2, kOCUnten + 6, text);
    c.TextOut(kOCLinks - 6 - c.TextWidth(text), Y(v) - 7, text);
  }
  // The grey verticals start on the bottom axis and leave grey dots in it, so it is drawn once
  // more.
  c.Pen.Color = kAchse;
  c.MoveTo(kOCLinks, kOCUnten);
  c.LineTo(kOCRechts + 1, kOCUnten);
  c.TextOut(kOCRechts + 6, kOCUnten - 7, "p");
  c.TextOut(
      kOCLinks - 40, kOCOben - 30,
      guete_ ? Texts::Tr("1 − β(p) = P(H₀ ablehnen)") : Texts::Tr("β(p) = P(H₀ beibehalten)"));

  // The level: alpha for the power, 1 - alpha for keeping H0 where it is true.
  const Extended alpha = Extended(t.alpha.zaehler) / t.alpha.nenner;
  // For α = 5 % the power view puts the line at 360 − 16 = 344, the other at 360 − 304 = 56.
  const int yNiveau = Y(guete_ ? alpha : 1 - alpha);
  c.Pen.Color = kNiveau;
  c.MoveTo(kOCLinks, yNiveau);
  c.LineTo(kOCRechts + 1, yNiveau);
  c.Font.Color = kNiveau;
  const std::string niveau =
      guete_ ? "α = " + Prozent(t.alpha) : "1 − α = " + GeneralText((1 - alpha) * 100) + " %";
  // The text ends flush with the right edge. It goes above the low line (344 − 16) or below the
  // high one (56 + 3), and so stays inside the grid.
  c.TextOut(kOCRechts - c.TextWidth(niveau), yNiveau + (guete_ ? -16 : 3), niveau);

  const auto senkrecht = [&](Extended p, TColor farbe, const std::string& text, int textY) {
    c.Pen.Color = farbe;
    c.MoveTo(X(p), kOCUnten);
    c.LineTo(X(p), kOCOben - 1);
    c.Font.Color = farbe;
    c.TextOut(X(p) + 3, textY, text);
  };
  // The labels of p₀ and p₁ start 16 pixels apart in height, so they do not cover each other when
  // the two lie close together.
  senkrecht(t.p0.Wert(), kAchse, "p₀ = " + AnteilText(t.p0), kOCOben - 14);
  senkrecht(t.p1.Wert(), kP1, "p₁ = " + AnteilText(t.p1), kOCOben + 2);

  c.Pen.Color = kKurve;
  c.Pen.Width = 2;
  for (std::size_t i = 0; i < kurve_.size(); ++i) {
    const Extended v = guete_ ? 1 - kurve_[i].beta : kurve_[i].beta;
    if (i == 0)
      c.MoveTo(X(kurve_[i].p), Y(v));
    else
      c.LineTo(X(kurve_[i].p), Y(v));
  }
  c.Pen.Width = 1;

  const auto bei = [&](const Anteil& p) {
    // Compares for exact equality, so kurve_ has to contain p₀ and p₁ themselves as points, not
    // just neighbours; for a p without a point β counts as 0.
    for (const OCPunkt& pt : kurve_)
      if (pt.p == p.Wert()) return pt.beta;
    return Extended(0);
  };
  const std::string was = guete_ ? "1 − β" : "β";
  const auto wert = [&](const Anteil& p) { return FixedText(guete_ ? 1 - bei(p) : bei(p), 7, 5); };
  // %6 appears twice in the text, so the name of the quantity is passed once and %7 and %8 are its
  // two values.
  Label1->SetCaption(Fill(
      Texts::Tr("n = %1, A = [%2; %3], α = %4 %5;  %6(p₀) = %7, %6(p₁) = %8"),
      {IntegerText(static_cast<std::int32_t>(t.n)), IntegerText(t.a.untere), IntegerText(t.a.obere),
       Prozent(t.alpha), Texts::Tr(t.seite), was, wert(t.p0), wert(t.p1)}));
}

std::string TForm9::Titel() const {
  if (!gezeichnet_) return Texts::Tr("Operationscharakteristik");
  return Fill(Texts::Tr("%1: n = %2, A = [%3; %4], p₀ = %5, p₁ = %6"),
              {guete_ ? Texts::Tr("Gütefunktion") : Texts::Tr("Operationscharakteristik"),
               IntegerText(static_cast<std::int32_t>(gezeichnet_->n)),
               IntegerText(gezeichnet_->a.untere), IntegerText(gezeichnet_->a.obere),
               AnteilText(gezeichnet_->p0), AnteilText(gezeichnet_->p1)});
}

// The rectangle is that of Image1 alone, y from 8 to 408. Label1 begins at 416 and is not in the
// bitmap, whereas Zeichnung adds its text as a caption.
TBitmap TForm9::Bild() {
  return ComposePictures(*this, {Image1->Left(), Image1->Top(), Image1->Left() + Image1->Width(),
                                 Image1->Top() + Image1->Height()});
}

// Redraws the window's own canvas as a side effect, from the curve as it stands; it does not ask
// for the test again.
TMetafile TForm9::Zeichnung() {
  std::vector<TCanvasOp> ops;
  Image1->Canvas()->SetRecord(&ops);
  Zeichnen();
  // Recording has to end before this method returns, because the canvas holds a pointer to the
  // local `ops`.
  Image1->Canvas()->SetRecord(nullptr);
  TMetafile drawing(Image1->Left(), Image1->Top(), Image1->Width(), Image1->Height());
  drawing.AddCanvas(ops,
                    {Image1->Left(), Image1->Top(), Image1->Left() + Image1->Width(),
                     Image1->Top() + Image1->Height()},
                    Image1->Picture(), Image1->Transparent());
  // Read after Zeichnen, which has just set the caption to match the view.
  drawing.AddCaption({Label1->Caption()},
                     TFont{.Name = "Arial", .Height = 11, .Bold = true, .Color = kAchse}, kGrund);
  return drawing;
}

// An empty `reason` means success throughout. An unknown extension writes nothing and comes back
// as a message like any other failure.
std::string TForm9::Speichern(const std::string& path) {
  const std::string ext = Extension(path);
  std::string reason;
  if (ext == "png")
    reason = SaveBitmapToPng(Bild(), path);
  else if (ext == "svg")
    reason = SaveMetafileToSvg(Zeichnung(), path, Titel());
  else if (ext == "pdf")
    reason = SaveMetafileToPdf(Zeichnung(), path, Titel());
  else
    reason = Texts::Tr("Nur PNG, SVG und PDF sind möglich (die Endung .png, .svg oder .pdf).");
  if (reason.empty()) return {};
  return Fill(Texts::Tr("Die Kurve ließ sich nicht als „%1“ speichern. %2"),
              {Printable(path), reason});
}
