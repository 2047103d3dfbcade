/*
 * Drives the real windows with random events and compares them with a model kept in main_, calc_
 * and visible_. Step draws the kind of event; the event method notes it, updates the model through
 * Move and Expect or by setting flags, and lets the widget act. AfterEvent then counts the event,
 * lets repaints run, compares the message count with the expected one and calls Check, which reads
 * the controls back. Move has to run before the widget acts, because it reads the old position
 * from the bar. An empty string means success throughout; otherwise the text comes from Fail, with
 * the seed and the recent history.
 */
#include "RandomWalk.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <sstream>

#include "Unit1/Unit1.h"
#include "Unit2/Unit2.h"
#include "Unit3/Unit3.h"
#include "Unit4/Unit4.h"
#include "app/Windows.h"
#include "probability/Probability.h"
#include "vcl/Application.h"
#include "vcl/Buttons.h"
#include "vcl/Pictures.h"
#include "vcl/ScrollBar.h"
#include "vcl/TextControls.h"
#include "vcl/core/NumberText.h"
#include "vcl/gfx/Graphics.h"

namespace {

const char* const kMessage = "n muss größer als k sein!";
constexpr std::size_t kHistory = 25;

// The text as it was written with separator `sep`: the forms put no other
// comma or point into a text.
std::string WithSeparator(std::string text, char sep) {
  // Both characters are replaced, so the result doesn't depend on the separator the formatting
  // functions used: "0.5" and "0,5" both become "0,5" for a comma.
  for (char& c : text)
    if (c == ',' || c == '.') c = sep;
  return text;
}

// Position 50 gives 0.5. Callers that need a double narrow the result themselves.
Extended Hundredths(int pos) { return Extended(pos) / 100; }

// The summation range's probability, added up the way the chart defines it.
double RangeSum(int n, int pos, int lower, int upper) {
  const double p = static_cast<double>(Hundredths(pos));
  double sum = 0;
  // Each sum is formed in Extended and rounded to double once per term, so changing the type or
  // the order of the terms can change the last digits. The min keeps m from exceeding n, and a
  // lower bound above the upper one gives 0.
  for (int m = lower; m <= std::min(upper, n); ++m)
    sum = static_cast<double>(Extended(sum) + binomial(std::uint32_t(n), std::uint32_t(m), p));
  return sum;
}

// The variance in the normal formula panel, compared pixel for pixel with the
// text drawn by a canvas of its own at its place: white cell, lime glyphs.
std::string VarianceLabelMismatch(const TImage& panel, const std::string& text) {
  constexpr int kX = 70, kY = 78;
  const QImage* picture = panel.Picture();
  if (!picture) return "the normal panel has no picture";
  // The same size as the panel, so both images can be read at the same coordinates.
  QImage expected(picture->size(), QImage::Format_RGB32);
  expected.fill(Qt::white);
  TCanvas c(&expected);
  c.Font.Color = clLime;
  c.TextOut(kX, kY, text);
  const int bottom = std::min(picture->height(), kY + c.TextHeight(text));
  // The scan goes on to the right edge of the picture, so remains of a longer earlier text count
  // as a mismatch too. The mask drops the alpha byte and leaves the colour.
  for (int y = kY; y < bottom; ++y)
    for (int x = kX; x < picture->width(); ++x)
      if ((picture->pixel(x, y) & 0xffffff) != (expected.pixel(x, y) & 0xffffff))
        return "the normal panel does not show the variance \"" + text + "\" (pixel " +
               std::to_string(x) + ", " + std::to_string(y) + ")";
  return {};
}

// The cast is unchecked and relies on the handle of a TScrollBar being a QScrollBar.
QScrollBar* Widget(TScrollBar* b) { return static_cast<QScrollBar*>(b->Handle()); }

// sendEvent delivers at once and takes no ownership, so the events can live on the stack and their
// handlers have run when this returns.
void SendKey(TScrollBar* b, Qt::Key key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(b->Handle(), &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(b->Handle(), &release);
}

// The order is that of the enum Bar and of kBarNames, not of the control names; all three must
// change together. UserBarEvent also relies on 0 to 4 being on Form1 and the rest on Form2.
TScrollBar* BarOf(int which) {
  switch (which) {
    case 0:
      return Form1->ScrollBar1;
    case 1:
      return Form1->ScrollBar3;
    case 2:
      return Form1->ScrollBar2;
    case 3:
      return Form1->ScrollBar5;
    case 4:
      return Form1->ScrollBar4;
    case 5:
      return Form2->ScrollBar1;
    case 6:
      return Form2->ScrollBar2;
    default:
      return Form2->ScrollBar3;
  }
}

const char* const kBarNames[] = {"main n",     "main p", "main y", "main upper",
                                 "main lower", "calc n", "calc k", "calc p"};

// The index is the one used for visible_, from 0 to 3; the notes and reports print it plus one.
// The form pointers are read at each call, so the windows must exist by then.
TForm* FormOf(int i) {
  TForm* forms[] = {Form1, Form2, Form3, Form4};
  return forms[i];
}

}  // namespace

RandomWalk::RandomWalk(std::uint64_t seed) : random_(seed), seed_(seed) {
  const char sep = DecimalSeparator();
  main_.sep3 = main_.sep5 = sep;
  std::fill(std::begin(calc_.sep), std::end(calc_.sep), sep);
  // Installed before the windows are created, so a message raised while they are built is counted
  // and makes the first AfterEvent fail. The handler captures this, so it must not outlive the
  // walk.
  savedHandler_ = SetMessageHandler([this](MessageKind kind, const std::string& text) {
    if (kind == MessageKind::Error)
      ++errors_;
    else
      ++messages_;
    lastMessage_ = text;
  });
  CreateProgramWindows(*Application);
  Form1->Show();
  Note("start");
}

RandomWalk::~RandomWalk() {
  // The windows go first, while the walk's handler is still in place to take any message they
  // raise; then the earlier handler returns.
  DestroyProgramWindows(*Application);
  SetMessageHandler(savedHandler_);
}

void RandomWalk::Note(const std::string& event) {
  // events_ goes up in AfterEvent, so a note carries the number of events finished before it. The
  // first event is noted as "0:", and a failure it causes is reported as "after event 1".
  history_.push_back(std::to_string(events_) + ": " + event);
  if (history_.size() > kHistory) history_.pop_front();
}

std::string RandomWalk::Fail(const std::string& what) const {
  std::ostringstream s;
  s << what << "\n  seed " << seed_ << ", after event " << events_ << "; the last events:\n";
  for (const auto& e : history_) s << "    " << e << "\n";
  return s.str();
}

int RandomWalk::Position(Bar bar) const { return BarOf(int(bar))->Position(); }

// Min and Max answer from the model and not from the widget, so a bar with a wrong range shows up
// as a mismatch instead of being followed.
int RandomWalk::Min(Bar bar) const {
  switch (bar) {
    case Bar::MainN:
      return 1;
    case Bar::MainY:
      return 35;
    default:
      return 0;
  }
}

// Three limits move with the state: upper ends at n, lower at upper, and k at kMax. A caller must
// ask again after each change to the model.
int RandomWalk::Max(Bar bar) const {
  switch (bar) {
    case Bar::MainN:
      return 200;
    case Bar::MainP:
      return 100;
    case Bar::MainY:
      return 500;
    case Bar::MainUpper:
      return main_.n;
    case Bar::MainLower:
      return main_.upper;
    case Bar::CalcN:
      return 200;
    case Bar::CalcK:
      return calc_.kMax;
    case Bar::CalcP:
      return 100;
  }
  return 0;
}

void RandomWalk::ExpectCalcK(int value) {
  // The k handler lifts or lowers k's maximum to n first; a k above n follows
  // it down in a nested run, which writes the same fields.
  calc_.k = value;
  // With n 50 and kMax 200, a move of k to 120 sets kMax to 50 and leaves k at 50.
  calc_.kMax = calc_.n;
  calc_.k = std::min(calc_.k, calc_.n);
  const char sep = DecimalSeparator();
  // The coefficient in Edit4 and the probability in Edit6 depend on k; the other fields keep the
  // separator they were last written with.
  calc_.sep[4] = calc_.sep[6] = sep;
}

void RandomWalk::ExpectGaussDrawn() {
  // From here on Check compares the drawn variance; before the first drawing it skips that
  // comparison.
  main_.varianceDrawn = true;
  main_.sepVariance = DecimalSeparator();
}

// Called for real changes of position only. Besides the value, it records which texts the change
// rewrites, since these take the current separator and the others keep their old one.
void RandomWalk::Expect(Bar bar, int value) {
  const char sep = DecimalSeparator();
  switch (bar) {
    case Bar::MainN:
      main_.n = value;
      // Upper must be limited before lower, which depends on it. With lower 8 and upper 12,
      // lowering n to 5 brings both to 5.
      main_.upper = std::min(main_.upper, main_.n);
      main_.lower = std::min(main_.lower, main_.upper);
      main_.sep5 = sep;
      // Counts as a drawing whether or not the overlay is switched on, so the hidden panel must
      // stay current too.
      ExpectGaussDrawn();
      break;
    case Bar::MainP:
      main_.pos = value;
      main_.sep3 = main_.sep5 = sep;
      ExpectGaussDrawn();
      break;
    case Bar::MainY:
      main_.y = value;
      main_.sep5 = sep;
      ExpectGaussDrawn();
      break;
    case Bar::MainUpper:
      main_.upper = value;
      main_.lower = std::min(main_.lower, main_.upper);
      main_.sep5 = sep;
      break;
    case Bar::MainLower:
      main_.lower = value;
      main_.sep5 = sep;
      break;
    case Bar::CalcN:
      calc_.n = value;
      calc_.kMax = std::max(calc_.kMax, calc_.n);  // a raised n lifts k's range, a lowered one not
      calc_.sep[4] = calc_.sep[5] = calc_.sep[6] = calc_.sep[7] = calc_.sep[8] = sep;
      // Lowering n leaves k where it is: n going from 50 to 20 with k at 30 expects one message.
      // As long as k stays above n, each further change of n or p expects one again.
      expectedMessages_ = calc_.n < calc_.k ? 1 : 0;
      break;
    case Bar::CalcK:
      ExpectCalcK(value);
      break;
    case Bar::CalcP:
      calc_.pos = value;
      // Edit4 and Edit5 don't depend on p and so keep their separators.
      calc_.sep[3] = calc_.sep[6] = calc_.sep[7] = calc_.sep[8] = sep;
      expectedMessages_ = calc_.n < calc_.k ? 1 : 0;
      break;
  }
}

void RandomWalk::Move(Bar bar, int target, const char* how) {
  TScrollBar* b = BarOf(int(bar));
  const int before = b->Position();
  const int after = std::clamp(target, Min(bar), Max(bar));
  std::ostringstream note;
  note << kBarNames[int(bar)] << " " << how << " " << before << " -> " << target;
  Note(note.str());
  // A move that ends where it began expects nothing, not even a new separator. With p at 100, an
  // arrow up aims at 101, is clamped to 100 and leaves the model alone.
  if (after != before) Expect(bar, after);
}

std::string RandomWalk::UserBarEvent() {
  const int which = int(random_() % 8);
  const Bar bar = Bar(which);
  TScrollBar* b = BarOf(which);
  // A user only reaches the bars of a window on the screen.
  TForm* form = which < 5 ? static_cast<TForm*>(Form1) : static_cast<TForm*>(Form2);
  if (!form->Visible()) {
    form->Show();
    visible_[which < 5 ? 0 : 1] = true;
  }
  const int pos = b->Position();
  QScrollBar* w = Widget(b);
  switch (random_() % 9) {
    case 0:
      Move(bar, pos + 1, "arrow up");
      w->triggerAction(QAbstractSlider::SliderSingleStepAdd);
      break;
    case 1:
      Move(bar, pos - 1, "arrow down");
      w->triggerAction(QAbstractSlider::SliderSingleStepSub);
      break;
    case 2:
      // The model takes a page step as one position, like an arrow step.
      Move(bar, pos + 1, "trough up");
      w->triggerAction(QAbstractSlider::SliderPageStepAdd);
      break;
    case 3: {
      // The first three keys raise the position and the last three lower it; the test k < 3 below
      // depends on this order.
      static const Qt::Key keys[] = {Qt::Key_Right, Qt::Key_Down, Qt::Key_PageDown,
                                     Qt::Key_Left,  Qt::Key_Up,   Qt::Key_PageUp};
      const int k = int(random_() % 6);
      Move(bar, pos + (k < 3 ? 1 : -1), "key step");
      SendKey(b, keys[k]);
      break;
    }
    case 4:
      Move(bar, Min(bar), "Home");
      SendKey(b, Qt::Key_Home);
      break;
    case 5:
      Move(bar, Max(bar), "End");
      SendKey(b, Qt::Key_End);
      break;
    case 6:
    case 7: {
      // A jump, as a click far into the trough or a thumb let go elsewhere.
      const int target = Min(bar) + int(random_() % unsigned(Max(bar) - Min(bar) + 1));
      // The added 1 makes the maximum reachable and keeps the divisor above zero when the range is
      // a single value, as for lower while upper is 0.
      Move(bar, target, "jump");
      w->setValue(target);
      break;
    }
    default: {
      // A drag: every thumb position is an event of its own.
      w->setSliderDown(true);
      const int steps = 1 + int(random_() % 4);
      for (int i = 0; i < steps; ++i) {
        // The range is read afresh on each pass because the previous position may have changed it:
        // the first move of k can pull its maximum down to n.
        const int target = Min(bar) + int(random_() % unsigned(Max(bar) - Min(bar) + 1));
        Move(bar, target, "drag");
        w->setSliderPosition(target);
        // The last position is checked by the common return below, after the thumb is released, so
        // a drag of three steps counts as three events and not four.
        if (i + 1 < steps) {
          if (std::string f = AfterEvent(); !f.empty()) {
            w->setSliderDown(false);
            return f;
          }
        }
      }
      w->setSliderDown(false);
      break;
    }
  }
  return AfterEvent();
}

std::string RandomWalk::ProgramEvent() {
  // The program sets a position, also outside the range: the bar clamps it.
  const int which = int(random_() % 8);
  const Bar bar = Bar(which);
  const int span = Max(bar) - Min(bar) + 11;
  // Targets reach five below and five above the range. For main y, 35 to 500, the span is 476 and
  // the targets run from 30 to 505. The window isn't shown first, so bars on hidden windows are
  // moved as well.
  const int target = Min(bar) - 5 + int(random_() % unsigned(span));
  Move(bar, target, "set by program");
  BarOf(which)->SetPosition(target);
  return AfterEvent();
}

std::string RandomWalk::ButtonEvent() {
  if (!visible_[0]) {
    Form1->Show();
    visible_[0] = true;
  }
  // The six kinds of click a user can make: one of each overlay pair is on the screen.
  const int choice = int(random_() % 5);
  TBitBtn* button = nullptr;
  switch (choice) {
    case 0:
      button = main_.gauss ? Form1->BitBtn4 : Form1->BitBtn3;
      // Tested before the flag flips: switching the overlay on draws the variance, switching it
      // off doesn't.
      if (!main_.gauss) ExpectGaussDrawn();
      main_.gauss = !main_.gauss;
      break;
    case 1:
      button = main_.poisson ? Form1->BitBtn6 : Form1->BitBtn5;
      main_.poisson = !main_.poisson;
      break;
    case 2:
      button = Form1->BitBtn1;
      visible_[1] = true;
      break;
    case 3:
      button = Form1->BitBtn2;
      visible_[2] = true;
      break;
    default:
      button = Form1->BitBtn7;
      visible_[3] = true;
      break;
  }
  Note("click " + button->Caption());
  // Clicks through the wrapper and through the Qt button must have the same effect, so the model
  // makes no difference between them.
  if (random_() % 2)
    button->Click();
  else
    static_cast<QPushButton*>(button->Handle())->click();
  return AfterEvent();
}

std::string RandomWalk::WindowEvent() {
  // Gives 1 to 3, so the main window is never closed here.
  const int i = 1 + int(random_() % 3);
  TForm* form = FormOf(i);
  if (random_() % 2) {
    Note("show window " + std::to_string(i + 1));
    form->Show();
    visible_[i] = true;
  } else {
    Note("close window " + std::to_string(i + 1));
    // Close and Hide must both leave the form alive, since Check goes on reading its controls.
    if (random_() % 2)
      form->Close();
    else
      form->Hide();
    visible_[i] = false;
  }
  return AfterEvent();
}

std::string RandomWalk::SeparatorEvent() {
  const char sep = random_() % 2 ? ',' : '.';
  Note(std::string("separator '") + sep + "'");
  // No separator in the model changes here, so Check requires the texts already shown to stay as
  // they are. A "0,5" in Edit3 keeps its comma until p next moves.
  SetDecimalSeparator(sep);
  return AfterEvent();
}

std::string RandomWalk::Step() {
  // A single roll sets the shares: 70 in 100 for user bar events, 10 each for program moves and
  // buttons, 6 for windows and 4 for the separator.
  const unsigned roll = unsigned(random_() % 100);
  if (roll < 70) return UserBarEvent();
  if (roll < 80) return ProgramEvent();
  if (roll < 90) return ButtonEvent();
  if (roll < 96) return WindowEvent();
  return SeparatorEvent();
}

std::string RandomWalk::AfterEvent() {
  ++events_;
  QCoreApplication::processEvents();  // the repaint after the handler, as in the program
  std::string f;
  if (messages_ != expectedMessages_)
    f += Fail("the event showed " + std::to_string(messages_) + " messages, expected " +
              std::to_string(expectedMessages_));
  else if (messages_ > 0 && lastMessage_ != kMessage)
    f += Fail("message \"" + lastMessage_ + "\"");
  if (errors_ != 0) f += Fail("an error box: \"" + lastMessage_ + "\"");
  // Reset for the next event, as Expect sets the expected count just for changes of the
  // calculator's n and p. Without this, one message would also be demanded of the event that
  // follows.
  messages_ = errors_ = expectedMessages_ = 0;
  return f + Check();
}

// Mismatches are gathered rather than ending the check at the first, so one report shows all that
// differ. The model isn't changed.
std::string RandomWalk::Check() {
  std::ostringstream out;
  auto expectEq = [&](const char* what, const std::string& got, const std::string& want) {
    if (got != want) out << what << " reads \"" << got << "\", expected \"" << want << "\"\n";
  };
  auto expectInt = [&](const char* what, int got, int want) {
    if (got != want) out << what << " is " << got << ", expected " << want << "\n";
  };
  TForm1& m = *Form1;
  TForm2& c = *Form2;

  // The summation range and the ranges of its bars.
  const int n = m.ScrollBar1->Position();
  const int lower = m.ScrollBar4->Position(), upper = m.ScrollBar5->Position();
  // Compares the bars with each other, without the model, so a model that is wrong in the same way
  // can't hide a broken range.
  if (!(0 <= lower && lower <= upper && upper <= n))
    out << "range broken: lower " << lower << ", upper " << upper << ", n " << n << "\n";
  expectInt("ScrollBar5.Min", m.ScrollBar5->Min(), 0);
  expectInt("ScrollBar5.Max", m.ScrollBar5->Max(), n);
  expectInt("ScrollBar4.Min", m.ScrollBar4->Min(), 0);
  expectInt("ScrollBar4.Max", m.ScrollBar4->Max(), upper);

  // Every position as the model has it.
  expectInt("main n", n, main_.n);
  expectInt("main p", m.ScrollBar3->Position(), main_.pos);
  expectInt("main y", m.ScrollBar2->Position(), main_.y);
  expectInt("main lower", lower, main_.lower);
  expectInt("main upper", upper, main_.upper);
  expectInt("calc n", c.ScrollBar1->Position(), calc_.n);
  expectInt("calc k", c.ScrollBar2->Position(), calc_.k);
  expectInt("calc k max", c.ScrollBar2->Max(), calc_.kMax);
  expectInt("calc p", c.ScrollBar3->Position(), calc_.pos);

  // The main window's fields.
  expectEq("main Edit1", m.Edit1->Text(), IntegerText(main_.n));
  expectEq("main Edit2", m.Edit2->Text(), IntegerText(main_.lower));
  expectEq("main Edit4", m.Edit4->Text(), IntegerText(main_.upper));
  expectEq("main Edit3", m.Edit3->Text(),
           WithSeparator(GeneralText(Hundredths(main_.pos)), main_.sep3));
  expectEq("main Edit5", m.Edit5->Text(),
           WithSeparator(FixedText(RangeSum(main_.n, main_.pos, main_.lower, main_.upper), 7, 5),
                         main_.sep5));

  // The one picture label that depends on the state: the variance n p (1 - p).
  if (main_.varianceDrawn) {
    const double p = static_cast<double>(Hundredths(main_.pos));
    const std::string variance = WithSeparator(
        FixedText(Extended(main_.n) * p * (1 - Extended(p)), 5, 2), main_.sepVariance);
    if (variance.find("NAN") != std::string::npos || variance.find("INF") != std::string::npos)
      out << "the variance reads \"" << variance << "\"\n";
    // The text is built from the current n and p, but with the separator of the last drawing. For
    // n 20 and position 50 the value is 20 * 0.5 * 0.5 = 5.
    if (std::string v = VarianceLabelMismatch(*m.Image4, variance); !v.empty()) out << v << "\n";
  }

  // Each overlay's pictures and its button pair.
  auto visible = [&](const char* what, const TControl* control, bool want) {
    if (control->Visible() != want)
      out << what << (want ? " hidden" : " visible") << ", expected otherwise\n";
  };
  visible("BitBtn3", m.BitBtn3, !main_.gauss);
  visible("BitBtn4", m.BitBtn4, main_.gauss);
  visible("Image2", m.Image2, main_.gauss);
  visible("Image4", m.Image4, main_.gauss);
  visible("BitBtn5", m.BitBtn5, !main_.poisson);
  visible("BitBtn6", m.BitBtn6, main_.poisson);
  visible("Image3", m.Image3, main_.poisson);
  visible("Image5", m.Image5, main_.poisson);
  for (int i = 0; i < 4; ++i) {
    if (FormOf(i)->Visible() != visible_[i])
      out << "window " << i + 1 << (visible_[i] ? " hidden" : " visible")
          << ", expected otherwise\n";
  }

  // The calculator's fields for its current n, k and p.
  const auto cn = std::uint32_t(calc_.n), ck = std::uint32_t(calc_.k);
  const Extended cp = Hundredths(calc_.pos);
  // The product is formed in integers, at most 200 * 100, so rounding happens only in the
  // division. For n 50 and position 20 this is 1000 / 100 = 10.
  const Extended mu = Extended(std::int32_t(calc_.n) * calc_.pos) / 100;
  // k can be above n after n was lowered; both the probability and the coefficient are then
  // expected as 0, without calling the functions.
  const double b = ck <= cn ? binomial(cn, ck, static_cast<double>(cp)) : 0.0;
  const std::string coefficient = ck <= cn ? GeneralText(binkoeff(cn, ck)) : "0";
  expectEq("calc Edit1", c.Edit1->Text(), IntegerText(calc_.n));
  expectEq("calc Edit2", c.Edit2->Text(), IntegerText(calc_.k));
  expectEq("calc Edit3", c.Edit3->Text(), WithSeparator(GeneralText(cp), calc_.sep[3]));
  expectEq("calc Edit4", c.Edit4->Text(), WithSeparator(coefficient, calc_.sep[4]));
  expectEq("calc Edit5", c.Edit5->Text(), WithSeparator(GeneralText(fakultaet(cn)), calc_.sep[5]));
  expectEq("calc Edit6", c.Edit6->Text(), WithSeparator(FixedText(b, 7, 5), calc_.sep[6]));
  expectEq("calc Edit7", c.Edit7->Text(), WithSeparator(GeneralText(mu), calc_.sep[7]));
  // With mu 10 and p 0.2 this is the root of 8, about 2.83.
  expectEq("calc Edit8", c.Edit8->Text(),
           WithSeparator(FixedText(sqrtl((1 - cp) * mu), 7, 2), calc_.sep[8]));

  // Whatever the model says: no field may ever show a non-number.
  const TEdit* edits[] = {m.Edit1, m.Edit2, m.Edit3, m.Edit4, m.Edit5, c.Edit1, c.Edit2,
                          c.Edit3, c.Edit4, c.Edit5, c.Edit6, c.Edit7, c.Edit8};
  // The expected texts come from the same number functions, so a non-number on both sides would
  // compare equal above; this search finds it.
  for (const TEdit* e : edits) {
    const std::string t = e->Text();
    if (t.find("NAN") != std::string::npos || t.find("INF") != std::string::npos)
      out << "a field reads \"" << t << "\"\n";
  }
  const std::string f = out.str();
  return f.empty() ? f : Fail(f);
}
