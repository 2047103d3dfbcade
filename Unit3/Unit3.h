#pragma once
// The Info window: when the two approximations are good, beside the pictures
// of the three mathematicians. Stored content only, no handlers of its own.
#include "vcl/Form.h"
#include "vcl/Pictures.h"
#include "vcl/TextControls.h"

class TForm3 : public TForm {
 public:
  TForm3();

  TImage* Image1;        // the stamp with Bernoulli
  TRichEdit* RichEdit1;  // the text on the two approximations
  TImage* Image2;        // the banknote with Gauss
  TImage* Image3;        // Poisson's portrait, 0 pixels wide
  TMemo* Memo1;          // Bernoulli's caption
  TMemo* Memo2;          // Gauss's caption
  TMemo* Memo3;          // Poisson's caption
  TImage* Image4;        // Poisson's portrait as shown
};

extern TForm3* Form3;
