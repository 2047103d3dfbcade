// A window's timer and its hide event: the timer ticks only while enabled and
// runs its handler under the fault policy; OnHide comes once per hiding.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <memory>
#include <stdexcept>

#include "TestApp.h"
#include "vcl/Form.h"
#include "vcl/Timer.h"

namespace {

TEST(TimerTest, TicksWhileEnabledAndAFaultGoesToTheErrorBox) {
  TForm form({.Caption = "timer", .Width = 100, .Height = 60});
  auto* timer = new TTimer(&form, 5);
  EXPECT_EQ(timer->Interval(), 5);
  EXPECT_FALSE(timer->Enabled());
  int ticks = 0;
  timer->OnTimer = [&](TObject* sender) {
    EXPECT_EQ(sender, timer);
    ++ticks;
  };
  // qWait runs the event loop, so a timer that was wrongly running would get its chance to tick
  // here.
  QTest::qWait(30);
  EXPECT_EQ(ticks, 0) << "not enabled";
  timer->SetEnabled(true);
  // Waits for three ticks but at most five seconds, so a slow machine still passes and a dead
  // timer fails instead of hanging.
  QElapsedTimer clock;
  clock.start();
  while (ticks < 3 && clock.elapsed() < 5000) QTest::qWait(5);
  EXPECT_GE(ticks, 3);
  timer->SetEnabled(false);
  const int stopped = ticks;
  QTest::qWait(30);
  EXPECT_EQ(ticks, stopped);

  ClearMessages();
  timer->OnTimer = [](TObject*) { throw std::runtime_error("kaputt"); };
  // Called directly, so the fault is handled before the next line without waiting for the event
  // loop.
  timer->Tick();
  ASSERT_EQ(MessageCount(MessageKind::Error), 1);
  EXPECT_EQ(RecordedMessages()[0].text, "kaputt.");
  ClearMessages();
}

TEST(TimerTest, OnHideOncePerHiding) {
  int hidden = 0;
  auto form = std::make_unique<TForm>(TFormProps{.Caption = "hide", .Width = 100, .Height = 60});
  form->OnHide = [&](TObject*) { ++hidden; };
  form->Show();
  EXPECT_EQ(hidden, 0);
  // Closing counts as hiding, so the Hide that follows finds nothing left to hide.
  form->Close();
  EXPECT_EQ(hidden, 1);
  form->Hide();
  EXPECT_EQ(hidden, 1) << "already hidden";
  // Showing the window again makes the next Hide count anew.
  form->Show();
  form->Hide();
  EXPECT_EQ(hidden, 2);
}

}  // namespace
