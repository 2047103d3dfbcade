#pragma once
// The dialog for a probability beyond hundredths: a decimal of up to four
// places or a fraction a/b. It asks for p itself or for the true p1 of a test,
// reads and checks the text; what is done with it is its opener's business.
#include <functional>
#include <string>

#include "probability/Anteil.h"
#include "vcl/Buttons.h"
#include "vcl/Form.h"
#include "vcl/TextControls.h"

class TForm10 : public TForm {
 public:
  TForm10();

  // In creation order.
  TLabel* Label1;    // what it is for, "H₀: p₀ = 0,5; n = 20; A = [6; 14]"
  TLabel* Label2;    // "p =" or "p₁ ="
  TEdit* Edit1;      // the probability as typed
  TLabel* Label3;    // the forms it takes
  TBitBtn* BitBtn1;  // "OK"
  TBitBtn* BitBtn2;  // "Abbrechen"

  void BitBtn1Click(TObject* Sender);
  void BitBtn2Click(TObject* Sender);

  // Shows the dialog with this caption, line and field label, the text selected.
  void Frage(const std::string& caption, const std::string& zeile, const std::string& feld,
             const std::string& text);

  // A valid probability and its text as typed, after the dialog has closed.
  std::function<void(Anteil, const std::string&)> OnAnnehmen;
};

// What the dialog says to a text it cannot take.
extern const char* const kAnteilMeldung;
