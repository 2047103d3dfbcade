#pragma once
// The "anderes α" dialog: the side of the test and its level in percent, for
// the hypothesis it names. It only reads and checks them; what is marked is
// its opener's business.
#include <cstdint>
#include <functional>
#include <string>

#include "probability/Markings.h"
#include "vcl/Buttons.h"
#include "vcl/Choices.h"
#include "vcl/Form.h"
#include "vcl/TextControls.h"

class TForm6 : public TForm {
 public:
  TForm6();

  // In creation order.
  TLabel* Label2;  // the hypothesis, "H₀: p = 0,4; n = 41"
  TGroupBox* GroupBox1;
  TRadioButton* RadioButton1;  // zweiseitig
  TRadioButton* RadioButton2;  // linksseitig
  TRadioButton* RadioButton3;  // rechtsseitig
  TLabel* Label1;
  TEdit* Edit1;      // alpha in percent
  TLabel* Label3;    // the hint for a level that looks like a fraction of 1
  TBitBtn* BitBtn1;  // "OK"
  TBitBtn* BitBtn2;  // "Abbrechen"

  void BitBtn1Click(TObject* Sender);
  void BitBtn2Click(TObject* Sender);
  void Edit1Change(TObject* Sender);

  // Shows the dialog for B(n, pos / 100), the level's text selected.
  void ZeigeFuer(std::uint32_t n, int pos);
  void ZeigeFuer(std::uint32_t n, const std::string& p);  // p as the main window names it
  Seite GewaehlteSeite() const;

  // A valid choice, after the dialog has closed.
  std::function<void(Seite, Alpha)> OnAnnehmen;
};

// What the dialog says to a level it cannot take.
extern const char* const kAlphaMeldung;

// For a typed level below 1 ("0,1"): "0,1 heißt 0,1 %, nicht 10 %"; else empty.
std::string BruchHinweis(const std::string& text);
