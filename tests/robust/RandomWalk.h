#pragma once
// A seeded random walk over the program's real windows: scroll bars stepped,
// keyed, jumped, dragged and set by the program out of range; the main window's
// buttons clicked; windows shown and hidden; the decimal separator switched.
// The walk keeps its own model of what each event must do and checks every
// control against it after each event. Used by the robust tests (a few thousand
// events) and by robust_walk_long (a million).
#include <cstdint>
#include <deque>
#include <random>
#include <string>

#include "vcl/core/Messages.h"

class RandomWalk {
 public:
  // Creates the four windows as the program does and shows the main window.
  // Messages are counted by the walk itself while it lives.
  explicit RandomWalk(std::uint64_t seed);
  ~RandomWalk();
  RandomWalk(const RandomWalk&) = delete;
  RandomWalk& operator=(const RandomWalk&) = delete;

  // Runs one user or program event (a drag counts one per thumb position) and
  // checks everything afterwards. Returns "" or what went wrong, with the last
  // events that led there.
  std::string Step();
  // Checks the current state against the model without an event.
  std::string Check();

  long Events() const { return events_; }

 private:
  struct Main {
    int n = 20, pos = 50, y = 150, lower = 0, upper = 0;
    bool gauss = false, poisson = false;
    char sep3 = ',', sep5 = ',';  // separator at the last writing of Edit3, Edit5
    bool varianceDrawn = false;   // the normal panel shows a variance since the first drawing
    char sepVariance = ',';
  };
  struct Calc {
    int n = 50, k = 0, pos = 20, kMax = 200;
    char sep[9] = {};  // separator at the last writing of Edit3 .. Edit8
  };
  enum class Bar { MainN, MainP, MainY, MainUpper, MainLower, CalcN, CalcK, CalcP };

  void Note(const std::string& event);
  std::string Fail(const std::string& what) const;
  // The user or the program moves a bar to `target`; the model follows.
  void Move(Bar bar, int target, const char* how);
  void Expect(Bar bar, int value);  // the model's update for a change to `value`
  void ExpectCalcK(int value);
  void ExpectGaussDrawn();
  std::string AfterEvent();
  int Position(Bar bar) const;
  int Min(Bar bar) const;
  int Max(Bar bar) const;
  std::string UserBarEvent();
  std::string ButtonEvent();
  std::string WindowEvent();
  std::string SeparatorEvent();
  std::string ProgramEvent();

  std::mt19937_64 random_;
  Main main_;
  Calc calc_;
  bool visible_[4] = {true, false, false, false};
  int expectedMessages_ = 0;
  int messages_ = 0, errors_ = 0;
  std::string lastMessage_;
  MessageHandler savedHandler_;
  long events_ = 0;
  std::deque<std::string> history_;
  std::uint64_t seed_;
};
