#pragma once
// The Info window: when the two approximations are good, beside the pictures
// of the three mathematicians. Stored content only, no handlers of its own.
#include "vcl/Form.h"

class TForm3 : public TForm {
 public:
  TForm3();

  TImage* Image1;
  TRichEdit* RichEdit1;
  TImage* Image2;
  TImage* Image3;
  TMemo* Memo1;
  TMemo* Memo2;
  TMemo* Memo3;
  TImage* Image4;
};

extern TForm3* Form3;
