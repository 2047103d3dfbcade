#pragma once
// Colours, fonts, pens, brushes and rectangles: what a control's layout names
// and a canvas draws with. Small on purpose: every control includes it.
#include <cstdint>
#include <string>

// 0xRRGGBB
using TColor = std::uint32_t;

constexpr TColor RGB(int r, int g, int b) {
  return (TColor(r & 0xFF) << 16) | (TColor(g & 0xFF) << 8) | TColor(b & 0xFF);
}

constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clLime = RGB(0, 255, 0);
constexpr TColor clBlue = RGB(0, 0, 255);
constexpr TColor clYellow = RGB(255, 255, 0);
constexpr TColor clAqua = RGB(0, 255, 255);
constexpr TColor clFuchsia = RGB(255, 0, 255);
constexpr TColor clTeal = RGB(0, 128, 128);
constexpr TColor clMoneyGreen = RGB(192, 220, 192);
// The system colours of the standard scheme.
constexpr TColor clWindowText = RGB(0, 0, 0);
constexpr TColor clInfoBk = RGB(255, 255, 225);
constexpr TColor clBtnShadow = RGB(128, 128, 128);
constexpr TColor clBtnHighlight = RGB(255, 255, 255);

struct TFont {
  std::string Name = "MS Sans Serif";
  int Height = 11;  // character height in pixels (8 points at 96 dpi)
  bool Bold = false;
  TColor Color = clWindowText;
};

struct TPen {
  TColor Color = clBlack;
  int Width =
      1;  // a width w paints each pixel of the 1-pixel line as a w x w block to the right and below
};

struct TBrush {
  TColor Color = clWhite;
  bool Solid = true;  // false: TextOut leaves the cell unfilled
};

struct TPoint {
  int x = 0, y = 0;
};

struct TRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;  // half-open: Right and Bottom are outside
};
