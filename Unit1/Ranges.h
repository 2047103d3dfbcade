#pragma once
// The ranges of the main window's n and y-scale bars and where they start:
// the window's layout and the command line's checks take them from here.
namespace Unit1 {

constexpr int kMinN = 1, kMaxN = 200;
constexpr int kMinYScale = 35, kMaxYScale = 500;  // pixels for 0.1 of probability

// n and the y scale as the window starts.
constexpr int kStartN = 20;
constexpr int kStartYScale = 150;

}  // namespace Unit1
