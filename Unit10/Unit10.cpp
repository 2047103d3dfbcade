/*
 * Asks for one probability as text and passes it on only once it parses. Frage fills in the
 * wording and opens the dialog. OK reads the field through AnteilAusText, then either keeps the
 * dialog open with a message or hides it and calls OnAnnehmen with the value and the typed text.
 */
#include "Unit10/Unit10.h"

#include "vcl/core/Messages.h"
#include "vcl/core/Translate.h"

// The extern declaration in the header gives this constant external linkage; a const at namespace
// scope would otherwise be private to this file.
const char* const kAnteilMeldung = Texts::Mark(
    "Die Wahrscheinlichkeit muss von 0 bis 1 sein: eine Dezimalzahl mit höchstens vier "
    "Nachkommastellen (0,1667) oder ein Bruch a/b mit b von 1 bis 1000 (1/6).");

TForm10::TForm10()
    : TForm({.Caption = Texts::Mark("p genau eingeben"),
             .Left = 300,
             .Top = 250,
             .Width = 336,
             .Height = 160,
             .Color = clTeal,
             .Font = {.Name = "Arial", .Height = 11, .Bold = true},
             .Modal = true}) {
  // clang-format off
  Label1  = new TLabel(this,  {.Left = 16,  .Top = 8,   .Width = 304, .Height = 14});
  Label2  = new TLabel(this,  {.Left = 16,  .Top = 36,  .Width = 40,  .Height = 14});
  Edit1   = new TEdit(this,   {.Left = 64,  .Top = 32,  .Width = 97,  .Height = 22, .TabOrder = 0, .AccessibleName = Texts::Mark("Wahrscheinlichkeit")});
  Label3  = new TLabel(this,  {.Left = 16,  .Top = 62,  .Width = 304, .Height = 14, .Caption = Texts::Mark("etwa 1/6 oder 0,1667")});
  BitBtn1 = new TBitBtn(this, {.Left = 144, .Top = 96,  .Width = 81,  .Height = 25, .Caption = Texts::Mark("OK"), .TabOrder = 1, .Default = true});
  BitBtn2 = new TBitBtn(this, {.Left = 232, .Top = 96,  .Width = 89,  .Height = 25, .Caption = Texts::Mark("Abbrechen"), .TabOrder = 2, .Cancel = true});
  // clang-format on
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
}

// Label1 and Label2 get their words here, since the constructor leaves them blank.
void TForm10::Frage(const std::string& caption, const std::string& zeile, const std::string& feld,
                    const std::string& text) {
  SetCaption(caption);
  Label1->SetCaption(zeile);
  Label2->SetCaption(feld);
  Edit1->SetText(text);
  Show();
  Edit1->SetFocus();
  Edit1->SelectAll();
}

void TForm10::BitBtn1Click(TObject*) {
  const std::string text = Edit1->Text();
  const auto p = AnteilAusText(text);
  if (!p) {
    // The dialog stays open with the text as typed, for the user to mend.
    ShowMessage(Texts::Tr(kAnteilMeldung));
    Edit1->SetFocus();
    return;
  }
  // Hidden before the callback: a handler that calls Frage again would otherwise have its newly
  // opened dialog hidden on return.
  Hide();
  if (OnAnnehmen) OnAnnehmen(*p, text);
}

void TForm10::BitBtn2Click(TObject*) { Hide(); }
