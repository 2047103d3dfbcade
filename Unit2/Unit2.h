#pragma once
// The calculator window: n!, C(n, k), B(n, p, k), expectation and standard
// deviation for its own three scroll bars.
#include "vcl/Form.h"
#include "vcl/Pictures.h"
#include "vcl/ScrollBar.h"
#include "vcl/TextControls.h"

class TForm2 : public TForm {
 public:
  TForm2();

  // In creation order.
  TLabel* Label1;          // "n="
  TLabel* Label2;          // "k="
  TLabel* Label3;          // "p="
  TLabel* Label4;          // "nCr="
  TLabel* Label5;          // "n!="
  TImage* Image1;          // the expectation's formula
  TImage* Image2;          // the standard deviation's formula
  TLabel* Label7;          // "Erwartungswert:"
  TLabel* Label8;          // "Standardabweichung:"
  TImage* Image3;          // the probability's formula
  TImage* Image4;          // the binomial coefficient's formula
  TScrollBar* ScrollBar1;  // n
  TEdit* Edit1;            // n as text
  TScrollBar* ScrollBar2;  // k
  TEdit* Edit2;            // k as text
  TScrollBar* ScrollBar3;  // pos, p = pos / 100
  TEdit* Edit3;            // p as text
  TEdit* Edit4;            // the binomial coefficient
  TEdit* Edit5;            // n!
  TEdit* Edit6;            // the probability B(n; p; k)
  TEdit* Edit7;            // the expectation n * p
  TEdit* Edit8;            // the standard deviation

  void FormCreate(TObject* Sender);
  void ScrollBar1Change(TObject* Sender);
  void ScrollBar2Change(TObject* Sender);
  void ScrollBar3Change(TObject* Sender);
};

extern TForm2* Form2;
