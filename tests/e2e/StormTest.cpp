// A seeded storm of real input on the calculator under Xvfb: presses, holds and
// drags on the arrows, troughs and thumbs of its three scroll bars, and keys,
// with the real message boxes, each closed as a user would. After every event at
// most one box is open; once none is, no bar moves by itself, and after a box the
// fields are those of n, k and p. STORM_SECONDS and STORM_SEED choose the run.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <sstream>
#include <thread>

#include "Calculator.h"
#include "probability/Probability.h"
#include "vcl/core/Messages.h"
#include "vcl/core/NumberText.h"

namespace {

using namespace std::chrono_literals;

long EnvOr(const char* name, long fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

// The calculator's fields for n, k and pos = 100 p, in its own formulas.
std::array<std::string, 8> Expected(std::uint32_t n, std::uint32_t k, int pos) {
  const Extended p = Extended(pos) / 100;
  const Extended mu = Extended(std::int32_t(n) * pos) / 100;
  return {IntegerText(std::int32_t(n)),
          IntegerText(std::int32_t(k)),
          GeneralText(p),
          k <= n ? GeneralText(binkoeff(n, k)) : "0",
          GeneralText(fakultaet(n)),
          FixedText(binomial(n, k, double(p)), 7, 5),
          GeneralText(mu),
          FixedText(sqrtl((1 - p) * mu), 7, 2)};
}

class Storm {
 public:
  explicit Storm(unsigned seed) : random_(seed) {}

  void Run(std::chrono::seconds length) {
    // From n = k = 20, where most steps of n or p down the way show the message.
    s_.Keys("Left", 30);
    s_.Keys("Tab", 2);
    s_.Keys("Right", 20);
    const auto end = std::chrono::steady_clock::now() + length;
    while (std::chrono::steady_clock::now() < end && !::testing::Test::HasFatalFailure()) {
      Event();
      const bool hadBox = Settle();
      if (::testing::Test::HasFailure()) return;
      Quiet();
      if (hadBox || events_ % 8 == 0) CheckFields();
      if (::testing::Test::HasFailure()) return;
    }
  }

  int Events() const { return events_; }
  int BoxesClosed() const { return boxesClosed_; }
  const std::string& Log() const { return log_; }

 private:
  int Pick(int n) { return int(random_() % unsigned(n)); }

  void Note(const std::string& what) {
    log_ += std::to_string(events_) + ": " + what + "\n";
    if (log_.size() > 4000) log_.erase(0, log_.size() - 4000);
  }

  void Event() {
    ++events_;
    static constexpr Area kBars[] = {calc::kBarN, calc::kBarK, calc::kBarP};
    static constexpr const char* kBarNames[] = {"n", "k", "p"};
    static constexpr const char* kKeys[] = {"Left", "Right", "Home", "End", "Prior", "Next"};
    static constexpr int kHolds[] = {30, 30, 30, 200, 600, 900};
    const int kind = Pick(10);
    // After five events without a box, n is held down on its left arrow until one comes.
    if (events_ - lastBox_ > 5) {
      Note("n held down on its left arrow");
      s_.X().Press(s_.Window(), calc::LeftArrowX(calc::kBarN), calc::MidY(calc::kBarN));
      WatchFor(900ms);
      s_.X().Release();
    } else if (kind < 6) {
      // Mostly n, and there mostly its left arrow: lowering n below k is where boxes come.
      const int r = Pick(10), b = r < 5 ? 0 : r < 7 ? 1 : 2;
      const Area& bar = kBars[b];
      const int x = b == 0 && Pick(2) ? calc::LeftArrowX(bar) : bar.x + 1 + Pick(bar.w - 2);
      const int y = calc::MidY(bar);
      const int hold = kHolds[Pick(6)];
      const int drag = Pick(4) == 0 ? Pick(41) - 20 : 0;
      Note(std::string("press ") + kBarNames[b] + " at " + std::to_string(x - bar.x) + " for " +
           std::to_string(hold) + " ms, drag " + std::to_string(drag));
      s_.X().Press(s_.Window(), x, y);
      WatchFor(std::chrono::milliseconds(hold / 2));
      if (drag != 0) s_.X().Move(s_.Window(), x + drag, y);
      WatchFor(std::chrono::milliseconds(hold - hold / 2));
      s_.X().Release();
    } else if (kind < 9) {
      const char* key = kKeys[Pick(6)];
      Note(std::string("key ") + key);
      s_.X().Key(key);
    } else if (Pick(2)) {
      Note("Tab");
      s_.X().Key("Tab");
    } else {
      Note("Shift+Tab");
      s_.X().ShiftKey("Tab");
    }
  }

  // Polls the boxes while a press is held.
  void WatchFor(std::chrono::milliseconds span) {
    const auto end = std::chrono::steady_clock::now() + span;
    do {
      const std::size_t open = s_.Boxes().size();
      EXPECT_LE(open, 1u) << "boxes stacked while a press was held\n" << log_;
      std::this_thread::sleep_for(20ms);
    } while (std::chrono::steady_clock::now() < end);
  }

  // Closes boxes as they come, one at a time; true if there was one.
  bool Settle() {
    bool any = false;
    for (int round = 0; round < 20; ++round) {
      std::this_thread::sleep_for(150ms);
      const auto boxes = s_.Boxes();
      EXPECT_LE(boxes.size(), 1u) << "more than one box open\n" << log_;
      if (boxes.empty()) return any;
      any = true;
      ++boxesClosed_;
      lastBox_ = events_;
      const bool byMouse = Pick(2);
      Note(byMouse ? "box closed by a click on OK" : "box closed with Return");
      s_.CloseBox(boxes.front(), byMouse);
    }
    ADD_FAILURE() << "boxes kept coming after the event\n" << log_;
    return any;
  }

  void Quiet() {
    const auto bars = s_.Bars();
    std::this_thread::sleep_for(400ms);
    EXPECT_TRUE(s_.Boxes().empty()) << "a box opened with nothing pressed\n" << log_;
    EXPECT_EQ(s_.Bars(), bars) << "a scroll bar moved with nothing pressed\n" << log_;
  }

  void CheckFields() {
    if (!s_.Boxes().empty()) return;  // already a failure; the keys would go to the box
    std::array<std::string, 8> got;
    // n's field last: Shift+Tab from it gives the focus back to the n bar.
    for (int i : {1, 2, 3, 4, 5, 6, 7, 0}) got[std::size_t(i)] = s_.FieldText(i);
    s_.X().ShiftKey("Tab");
    Note("fields " + got[0] + " " + got[1] + " " + got[2]);
    const std::uint32_t n = std::uint32_t(std::stoul(got[0])),
                        k = std::uint32_t(std::stoul(got[1]));
    const int pos = int(std::lround(std::stod(got[2]) * 100));
    const auto want = Expected(n, k, pos);
    for (int i = 3; i < 8; ++i)
      EXPECT_EQ(got[std::size_t(i)], want[std::size_t(i)])
          << "field " << i + 1 << " for n " << n << ", k " << k << ", pos " << pos << "\n"
          << log_;
  }

  std::mt19937 random_;
  CalculatorSession s_;
  int events_ = 0, boxesClosed_ = 0, lastBox_ = 0;
  std::string log_;
};

TEST(Storm, OneBoxAtATimeNoBarMovesByItselfFieldsFollowTheBars) {
  SetDecimalSeparator('.');  // the program runs under LC_ALL=C.UTF-8
  SetMessageHandler([](MessageKind, const std::string&) {});
  const unsigned seed = unsigned(EnvOr("STORM_SEED", 20261230));
  const long seconds = EnvOr("STORM_SECONDS", 25);
  std::printf("storm: seed %u, %ld s\n", seed, seconds);
  Storm storm(seed);
  storm.Run(std::chrono::seconds(seconds));
  std::printf("storm: %d events, %d boxes closed\n", storm.Events(), storm.BoxesClosed());
  EXPECT_GT(storm.BoxesClosed(), 0) << "the storm never reached a box\n" << storm.Log();
}

}  // namespace
