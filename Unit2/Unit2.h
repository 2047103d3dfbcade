#pragma once
// The calculator window: n!, C(n, k), B(n, p, k), expectation and standard
// deviation for its own three scroll bars.
#include "vcl/Form.h"

class TForm2 : public TForm {
 public:
  TForm2();

  // In creation order.
  TLabel* Label1;
  TLabel* Label2;
  TLabel* Label3;
  TLabel* Label4;
  TLabel* Label5;
  TImage* Image1;
  TImage* Image2;
  TLabel* Label7;
  TLabel* Label8;
  TImage* Image3;
  TImage* Image4;
  TScrollBar* ScrollBar1;  // n
  TEdit* Edit1;
  TScrollBar* ScrollBar2;  // k
  TEdit* Edit2;
  TScrollBar* ScrollBar3;  // pos, p = pos / 100
  TEdit* Edit3;
  TEdit* Edit4;
  TEdit* Edit5;
  TEdit* Edit6;
  TEdit* Edit7;
  TEdit* Edit8;

  void FormCreate(TObject* Sender);
  void ScrollBar1Change(TObject* Sender);
  void ScrollBar2Change(TObject* Sender);
  void ScrollBar3Change(TObject* Sender);
};

extern TForm2* Form2;
