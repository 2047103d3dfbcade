#include "Unit6/Unit6.h"

#include "vcl/core/Messages.h"

const char* const kAlphaMeldung =
    "α muss eine Zahl von 0,1 bis 50 (Prozent) sein, mit Komma oder Punkt, zum Beispiel 2,5.";

TForm6::TForm6()
    : TForm({.Caption = "Annahmebereich markieren",
             .Left = 300,
             .Top = 250,
             .Width = 296,
             .Height = 203,
             .Color = clTeal,
             .Font = {.Name = "Arial", .Height = 11, .Bold = true}}) {
  // clang-format off
  GroupBox1    = new TGroupBox(this,        {.Left = 8,   .Top = 4,   .Width = 272, .Height = 81, .Caption = "Test", .TabOrder = 0});
  RadioButton1 = new TRadioButton(GroupBox1, {.Left = 8,  .Top = 16,  .Width = 256, .Height = 18, .Caption = "zweiseitig", .TabOrder = 0});
  RadioButton2 = new TRadioButton(GroupBox1, {.Left = 8,  .Top = 36,  .Width = 256, .Height = 18, .Caption = "linksseitig (H₁: p kleiner)", .TabOrder = 1});
  RadioButton3 = new TRadioButton(GroupBox1, {.Left = 8,  .Top = 56,  .Width = 256, .Height = 18, .Caption = "rechtsseitig (H₁: p größer)", .TabOrder = 2});
  Label1       = new TLabel(this,           {.Left = 16,  .Top = 100, .Width = 60,  .Height = 14, .Caption = "α in %:"});
  Edit1        = new TEdit(this,            {.Left = 88,  .Top = 96,  .Width = 73,  .Height = 22, .Caption = "5", .TabOrder = 1, .AccessibleName = "α in Prozent"});
  BitBtn1      = new TBitBtn(this,          {.Left = 104, .Top = 136, .Width = 81,  .Height = 25, .Caption = "OK", .TabOrder = 2});
  BitBtn2      = new TBitBtn(this,          {.Left = 192, .Top = 136, .Width = 89,  .Height = 25, .Caption = "Abbrechen", .TabOrder = 3});
  // clang-format on
  RadioButton1->SetChecked(true);

  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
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
    ShowMessage(kAlphaMeldung);
    Edit1->SetFocus();
    return;
  }
  Hide();
  if (OnAnnehmen) OnAnnehmen(GewaehlteSeite(), *alpha);
}

void TForm6::BitBtn2Click(TObject*) { Hide(); }
