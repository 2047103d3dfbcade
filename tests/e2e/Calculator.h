#pragma once
// The program under Xvfb with its calculator open, and what a user sees of it:
// the eight fields, the three scroll bars and the message boxes.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "XDriver.h"

struct Area {
  int x, y, w, h;
};

// Client coordinates of the calculator's controls, as stored in its window.
namespace calc {
inline constexpr Area kBarN{120, 2, 97, 17}, kBarK{120, 44, 97, 17}, kBarP{120, 100, 97, 17};
inline constexpr std::array<Area, 8> kFields{{{48, 0, 49, 24},
                                              {48, 40, 49, 24},
                                              {48, 96, 49, 24},
                                              {304, 40, 145, 24},
                                              {264, 0, 185, 24},
                                              {336, 96, 57, 24},
                                              {336, 136, 57, 24},
                                              {336, 168, 57, 24}}};
// Inside the arrow buttons at either end and the trough beside them.
inline int LeftArrowX(const Area& bar) { return bar.x + 6; }
inline int RightArrowX(const Area& bar) { return bar.x + bar.w - 7; }
inline int MidY(const Area& bar) { return bar.y + bar.h / 2; }
}  // namespace calc

class CalculatorSession {
 public:
  CalculatorSession();  // starts the program and opens "Einzelberechnung"
  XClient& X() { return x_; }
  unsigned long Main() const { return main_; }
  unsigned long Window() const { return calculator_; }
  Process& Program() { return program_; }

  // The program's message and error boxes now open.
  std::vector<unsigned long> Boxes();
  // Closes the box as a user would: Return on the focused box, or a click on OK.
  void CloseBox(unsigned long box, bool byMouse = false);
  // Waits until exactly `count` boxes are open; false at the deadline.
  bool WaitForBoxes(std::size_t count);
  // The pixels of the eight fields, or of the three scroll bars.
  std::vector<std::uint32_t> Fields();
  std::vector<std::uint32_t> Bars();
  // Keys to the calculator, whose focused control keeps the focus.
  void Keys(const char* keysym, int times = 1);
  // The text of field i (0..7) as a user copies it: click, Control+A, Control+C.
  std::string FieldText(int i);

 private:
  XServer server_;
  XClient x_;
  Process program_;
  unsigned long main_ = 0, calculator_ = 0;
};

extern const std::string kMainTitle, kCalculatorTitle, kBoxTitle;
