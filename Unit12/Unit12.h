#pragma once
// "Umkehraufgaben": from a probability back to k, n or p. It reads its own
// fields and answers as they change; what the chart shows is its opener's
// business (OnZeigen).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "probability/Anteil.h"
#include "probability/Inverse.h"
#include "vcl/Buttons.h"
#include "vcl/Choices.h"
#include "vcl/Form.h"
#include "vcl/TextControls.h"

class TForm12 : public TForm {
 public:
  TForm12();

  // In creation order.
  TLabel* Label1;  // "n ="
  TEdit* Edit1;    // n
  TLabel* Label2;  // "p ="
  TEdit* Edit2;    // p, a decimal or a fraction
  TLabel* Label3;  // "k ="
  TEdit* Edit3;    // k
  TLabel* Label4;  // "q in %:"
  TEdit* Edit4;    // q in percent
  TGroupBox* GroupBox1;
  TRadioButton* RadioButton1;  // the quantiles
  TRadioButton* RadioButton2;  // the least n
  TRadioButton* RadioButton3;  // the largest and least p
  TLabel* Label5;              // the answer, a part a line, or what is wrong with the input
  TBitBtn* BitBtn1;            // "Im Diagramm zeigen"
  TBitBtn* BitBtn2;            // "Schließen"

  void Eingabe(TObject* Sender);  // any field or choice changed
  void BitBtn1Click(TObject* Sender);
  void BitBtn2Click(TObject* Sender);

  // Opens with the chart's n and p in the fields.
  void ZeigeFuer(std::uint32_t n, const std::string& pText);

  // What the chart should show for the answer: n, p and the range to mark
  // (none for an n beyond the chart). The opener says why it cannot, or nothing.
  struct Ziel {
    std::uint32_t n;
    Anteil p;
    int untere, obere;
  };
  std::function<std::string(const Ziel&)> OnZeigen;

  // The answer for the fields as they stand; empty with a message if a field
  // holds no allowed value.
  struct Ergebnis {
    std::vector<std::string> teile;
    std::optional<Ziel> ziel;
    std::string fehler;
  };
  Ergebnis Berechne() const;
};
