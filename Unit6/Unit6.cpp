#include "Unit6/Unit6.h"

#include <algorithm>
#include <cctype>

#include "vcl/core/Messages.h"
#include "vcl/core/NumberText.h"
#include "vcl/core/Translate.h"

const char* const kAlphaMeldung = Texts::Mark(
    "α muss eine Zahl von 0,1 bis 50 (Prozent) sein, mit Komma oder Punkt, zum Beispiel 2,5.");

TForm6::TForm6()
    : TForm({.Caption = Texts::Mark("Annahmebereich markieren"),
             .Left = 300,
             .Top = 250,
             .Width = 296,
             .Height = 224,
             .Color = clTeal,
             .Font = {.Name = "Arial", .Height = 11, .Bold = true},
             .Modal = true,
             .HelpKeyword = "werkzeuge.html#markieren"}) {
  // clang-format off
  Label2       = new TLabel(this,           {.Left = 16,  .Top = 6,   .Width = 264, .Height = 14});
  GroupBox1    = new TGroupBox(this,        {.Left = 8,   .Top = 24,  .Width = 272, .Height = 81, .Caption = Texts::Mark("Test"), .TabOrder = 0});
  RadioButton1 = new TRadioButton(GroupBox1, {.Left = 8,  .Top = 16,  .Width = 256, .Height = 18, .Caption = Texts::Mark("zweiseitig"), .TabOrder = 0, .Hint = Texts::Mark("Wählt den zweiseitigen Test, der auf beiden Seiten ablehnt.")});
  RadioButton2 = new TRadioButton(GroupBox1, {.Left = 8,  .Top = 36,  .Width = 256, .Height = 18, .Caption = Texts::Mark("linksseitig (H₁: p kleiner)"), .TabOrder = 1, .Hint = Texts::Mark("Wählt den linksseitigen Test, der bei wenigen Treffern ablehnt.")});
  RadioButton3 = new TRadioButton(GroupBox1, {.Left = 8,  .Top = 56,  .Width = 256, .Height = 18, .Caption = Texts::Mark("rechtsseitig (H₁: p größer)"), .TabOrder = 2, .Hint = Texts::Mark("Wählt den rechtsseitigen Test, der bei vielen Treffern ablehnt.")});
  Label1       = new TLabel(this,           {.Left = 16,  .Top = 120, .Width = 60,  .Height = 14, .Caption = Texts::Mark("α in %:")});
  Edit1        = new TEdit(this,            {.Left = 88,  .Top = 116, .Width = 73,  .Height = 22, .Caption = "5", .TabOrder = 1, .AccessibleName = Texts::Mark("α in Prozent"), .Hint = Texts::Mark("Das Signifikanzniveau α in Prozent, von 0,1 bis 50.")});
  Label3       = new TLabel(this,           {.Left = 16,  .Top = 142, .Width = 264, .Height = 14});
  BitBtn1      = new TBitBtn(this,          {.Left = 104, .Top = 164, .Width = 81,  .Height = 25, .Caption = Texts::Mark("OK"), .TabOrder = 2, .Default = true, .Hint = Texts::Mark("Markiert den Annahmebereich dieses Tests.")});
  BitBtn2      = new TBitBtn(this,          {.Left = 192, .Top = 164, .Width = 89,  .Height = 25, .Caption = Texts::Mark("Abbrechen"), .TabOrder = 3, .Cancel = true, .Hint = Texts::Mark("Schließt den Dialog, ohne zu markieren.")});
  // clang-format on
  RadioButton1->SetChecked(true);

  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  Edit1->OnChange = [this](TObject* s) { Edit1Change(s); };
}

void TForm6::ZeigeFuer(std::uint32_t n, int pos) { ZeigeFuer(n, GeneralText(Extended(pos) / 100)); }

void TForm6::ZeigeFuer(std::uint32_t n, const std::string& p) {
  Label2->SetCaption("H₀: p = " + p + "; n = " + IntegerText(static_cast<std::int32_t>(n)));
  Show();
  Edit1->SetFocus();
  Edit1->SelectAll();
}

Seite TForm6::GewaehlteSeite() const {
  if (RadioButton2->Checked()) return Seite::links;
  if (RadioButton3->Checked()) return Seite::rechts;
  return Seite::zweiseitig;
}

void TForm6::BitBtn1Click(TObject*) {
  const auto alpha = AlphaAusProzent(Edit1->Text());
  if (!alpha) {
    // The dialog stays open with the text as typed, for the user to mend.
    ShowMessage(Texts::Tr(kAlphaMeldung));
    Edit1->SetFocus();
    return;
  }
  Hide();
  if (OnAnnehmen) OnAnnehmen(GewaehlteSeite(), *alpha);
}

void TForm6::BitBtn2Click(TObject*) { Hide(); }

void TForm6::Edit1Change(TObject*) { Label3->SetCaption(BruchHinweis(Edit1->Text())); }

std::string BruchHinweis(const std::string& text) {
  // Digits, one comma or point, an optional "%"; below 1 but not 0.
  std::size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && (std::isspace(static_cast<unsigned char>(text[e - 1])) || text[e - 1] == '%'))
    --e;
  std::string ganz, bruch;
  bool komma = false;
  for (std::size_t i = b; i < e; ++i) {
    const char ch = text[i];
    if ((ch == ',' || ch == '.') && !komma)
      komma = true;
    else if (std::isdigit(static_cast<unsigned char>(ch)))
      (komma ? bruch : ganz) += ch;
    else
      return {};
  }
  if (ganz.find_first_not_of('0') != std::string::npos) return {};
  const auto first = bruch.find_first_not_of('0');
  if (first == std::string::npos) return {};
  bruch.erase(bruch.find_last_not_of('0') + 1);
  // A hundred times the value: the comma two places to the right.
  std::string mal100 = bruch.substr(0, std::min<std::size_t>(2, bruch.size()));
  mal100.resize(2, '0');
  mal100.erase(0, mal100.find_first_not_of('0'));
  if (mal100.empty()) mal100 = "0";
  //: A decimal number in the α dialog's hint, its whole and its fractional
  //: digits: German writes a comma whatever the locale.
  const char* const zahl = Texts::Mark("%1,%2");
  if (bruch.size() > 2) mal100 = Fill(Texts::Tr(zahl), {mal100, bruch.substr(2)});
  const std::string wert = Fill(Texts::Tr(zahl), {"0", bruch});
  return Fill(Texts::Tr("%1 heißt %1 %, nicht %2 %"), {wert, mal100});
}
