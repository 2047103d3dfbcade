#pragma once
// The about window: the collection the program belongs to and its web address.
// Stored content only, no handlers of its own.
#include "vcl/Form.h"
#include "vcl/TextControls.h"

class TForm4 : public TForm {
 public:
  TForm4();

  TMemo* Memo1;  // the collection in two lines
  TEdit* Edit1;  // its web address
};

extern TForm4* Form4;
