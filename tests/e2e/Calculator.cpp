/*
 * Drives the running program through its X server the way a user would. The constructor starts it,
 * finds the main window and clicks through to the calculator, so the other methods can rely on a
 * calculator window that is open and focused. Input goes out as clicks and keys; results come back
 * as pixels of a screenshot or as clipboard text. Fixed pauses give the program time to react
 * where there is no condition to poll.
 */
#include "Calculator.h"

#include <stdexcept>
#include <thread>

using namespace std::chrono_literals;

const std::string kMainTitle = "Binomialverteilung" + std::string(40, ' ') + "QUORVANTEL" +
                               std::string(35, ' ') + "R. Tellmar";
const std::string kCalculatorTitle = "Binomialverteilung - Berechnungen";
// The program's title: its file's base name, first letter unchanged, the rest lower case.
const std::string kBoxTitle = "binomial";

// The server is declared first in the class because the client and the program both need its name;
// destruction runs the other way, so the server goes last.
CalculatorSession::CalculatorSession()
    : x_(server_.Name()), program_(BINOMIAL_EXE, server_.Name()) {
  if (!WaitFor([&] { return (main_ = x_.FindWindow(kMainTitle)) != 0; }, 20s))
    throw std::runtime_error("the main window did not appear");
  // The main window's client area lies under its menu bar, on the teal ground.
  const int top = ClientTop(x_, main_, Rgb{0, 128, 128});
  if (top < 0) throw std::runtime_error("the main window was not painted");
  std::this_thread::sleep_for(300ms);
  // Button position plus half its size, below the menu bar: x = 360, y = top + 84.
  x_.Click(main_, 304 + 56, top + 72 + 12);  // "Einzelberechnung"
  if (!WaitFor([&] { return (calculator_ = x_.FindWindow(kCalculatorTitle)) != 0; }))
    throw std::runtime_error("the calculator window did not appear");
  std::this_thread::sleep_for(300ms);
  x_.Focus(calculator_);
  std::this_thread::sleep_for(200ms);
}

std::vector<unsigned long> CalculatorSession::Boxes() { return x_.FindWindows(kBoxTitle); }

void CalculatorSession::CloseBox(unsigned long box, bool byMouse) {
  if (byMouse) {
    // The only button sits centred at the bottom of the box.
    Snapshot s = x_.Grab(box);
    x_.Click(box, s.Width() / 2, s.Height() - 22);
  } else {
    x_.Focus(box);
    std::this_thread::sleep_for(50ms);
    x_.Key("Return");
  }
  WaitFor([&] { return !x_.IsMapped(box); }, 5s);
  // Keys() sends to whatever has the focus, so it must return to the calculator once the box is
  // gone.
  x_.Focus(calculator_);
  std::this_thread::sleep_for(100ms);
}

// A count of 0 can be met before a late box has opened.
bool CalculatorSession::WaitForBoxes(std::size_t count) {
  return WaitFor([&] { return Boxes().size() == count; }, 5s);
}

namespace {
std::vector<std::uint32_t> Areas(const Snapshot& s, const Area* begin, const Area* end) {
  std::vector<std::uint32_t> out;
  for (const Area* a = begin; a != end; ++a) {
    auto part = s.Area(a->x, a->y, a->w, a->h);
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}
}  // namespace

std::vector<std::uint32_t> CalculatorSession::Fields() {
  // One screenshot serves all eight fields, so their pixels belong to the same moment.
  const Snapshot s = x_.Grab(calculator_);
  return Areas(s, calc::kFields.data(), calc::kFields.data() + calc::kFields.size());
}

std::vector<std::uint32_t> CalculatorSession::Bars() {
  const Snapshot s = x_.Grab(calculator_);
  const Area bars[] = {calc::kBarN, calc::kBarK, calc::kBarP};
  return Areas(s, std::begin(bars), std::end(bars));
}

void CalculatorSession::Keys(const char* keysym, int times) {
  for (int i = 0; i < times; ++i) {
    x_.Key(keysym);
    std::this_thread::sleep_for(20ms);
  }
}

std::string CalculatorSession::FieldText(int i) {
  // at() throws for an index outside 0..7. Field 0 is clicked at (72, 12), its centre; the focus
  // then stays in the field, and the copy replaces the clipboard's content.
  const Area& a = calc::kFields.at(std::size_t(i));
  x_.Click(calculator_, a.x + a.w / 2, a.y + a.h / 2);
  std::this_thread::sleep_for(50ms);
  x_.ControlKey("a");
  x_.ControlKey("c");
  std::this_thread::sleep_for(100ms);
  return x_.Clipboard();
}
