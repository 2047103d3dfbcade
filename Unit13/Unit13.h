#pragma once
// "Vertrauensintervall": from k hits out of n back to the p that fit them by
// the σ rules, drawn on a p axis.
#include <cstdint>
#include <optional>
#include <string>

#include "vcl/Buttons.h"
#include "vcl/Choices.h"
#include "vcl/Form.h"
#include "vcl/Pictures.h"
#include "vcl/TextControls.h"

class TForm13 : public TForm {
 public:
  TForm13();

  // In creation order.
  TLabel* Label1;  // "n ="
  TEdit* Edit1;    // n
  TLabel* Label2;  // "k ="
  TEdit* Edit2;    // the hits observed
  TGroupBox* GroupBox1;
  TRadioButton* RadioButton1;  // 90 %, c = 1,64
  TRadioButton* RadioButton2;  // 95 %, c = 1,96
  TRadioButton* RadioButton3;  // 99 %, c = 2,58
  TRadioButton* RadioButton4;  // c as typed
  TEdit* Edit3;                // c
  TLabel* Label3;              // the answer, a line each, or what is wrong
  TImage* Image1;              // the p axis with the interval and the hundredths
  TBitBtn* BitBtn1;            // "Schließen"

  void Eingabe(TObject* Sender);
  void BitBtn1Click(TObject* Sender);

  // Opens with the chart's n and its upper limit as k.
  void ZeigeFuer(std::uint32_t n, std::uint32_t k);
  // c100 of the chosen level; none if the typed c is no allowed value.
  std::optional<int> Faktor() const;

 private:
  void Zeichne(std::uint32_t n, std::uint32_t k, int c100);
};

// The p axis' geometry in Image1: p = 0 at kAchseLinks, p = 1 at kAchseRechts.
constexpr int kAchseLinks = 20, kAchseRechts = 580, kAchseY = 30;
