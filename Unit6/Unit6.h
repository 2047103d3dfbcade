#pragma once
// The "anderes α" dialog: the side of the test and its level in percent. It
// only reads and checks them; what is marked is its opener's business.
#include <functional>

#include "probability/Markings.h"
#include "vcl/Choices.h"
#include "vcl/Form.h"

class TForm6 : public TForm {
 public:
  TForm6();

  // In creation order.
  TGroupBox* GroupBox1;
  TRadioButton* RadioButton1;  // zweiseitig
  TRadioButton* RadioButton2;  // linksseitig
  TRadioButton* RadioButton3;  // rechtsseitig
  TLabel* Label1;
  TEdit* Edit1;      // alpha in percent
  TBitBtn* BitBtn1;  // "OK"
  TBitBtn* BitBtn2;  // "Abbrechen"

  void BitBtn1Click(TObject* Sender);
  void BitBtn2Click(TObject* Sender);

  Seite GewaehlteSeite() const;

  // A valid choice, after the dialog has closed.
  std::function<void(Seite, Alpha)> OnAnnehmen;
};

// What the dialog says to a level it cannot take.
extern const char* const kAlphaMeldung;
