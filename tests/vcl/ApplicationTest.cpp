// The application: the main window ends the loop, the windows made after the
// start, the title.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "TestApp.h"
#include "vcl/Application.h"
#include "vcl/Form.h"
#include "vcl/TextControls.h"

namespace {

class MainForm : public TForm {
 public:
  MainForm() : TForm({.Caption = "main", .Width = 208, .Height = 127}) {
    // The flag is set by the handler, not the constructor, so it shows that CreateForm ran
    // OnCreate.
    OnCreate = [this](TObject*) { created = true; };
  }
  bool created = false;
};

class OtherForm : public TForm {
 public:
  OtherForm() : TForm({.Caption = "other", .Left = 300, .Width = 208, .Height = 127}) {}
};

TEST(ApplicationTest, ClosingTheMainWindowEndsTheLoopWhileOthersAreOpen) {
  MainForm* main = nullptr;
  OtherForm* other = nullptr;
  // The first form created becomes the main one, so the order of these two calls matters.
  Application->CreateForm(main);
  Application->CreateForm(other);
  EXPECT_EQ(Application->MainForm(), main);
  EXPECT_TRUE(main->created);

  bool otherWasOpen = false;
  // The zero timer fires only once Run is processing events, so the close happens inside the loop
  // it has to end.
  QTimer::singleShot(0, [&] {
    other->Show();
    otherWasOpen = other->Visible() && main->Visible();
    main->Close();
  });
  // Should the loop not end, this ends it with a status the test rejects.
  QTimer guard;
  guard.setSingleShot(true);
  // The loop's regular end gives 0, so 7 tells a loop cut off after five seconds from one that
  // ended by itself.
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
  guard.start(5000);
  const int status = Application->Run();
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(otherWasOpen);
  EXPECT_FALSE(main->Visible());
  // The application object is shared by all tests. Each one destroys its forms, or the next would
  // find an old main window.
  Application->DestroyForms();
  EXPECT_EQ(Application->MainForm(), nullptr);
}

// Records the order in which windows made after start ran their OnCreate.
std::vector<std::string> createdLater;

class LaterForm : public TForm {
 public:
  LaterForm() : TForm({.Caption = "later", .Left = 300, .Width = 208, .Height = 127}) {
    OnCreate = [this](TObject*) { createdLater.push_back(Caption()); };
  }
};

class LaterForm2 : public TForm {
 public:
  LaterForm2() : TForm({.Caption = "later 2", .Left = 300, .Width = 208, .Height = 127}) {
    OnCreate = [this](TObject*) { createdLater.push_back(Caption()); };
  }
};

TEST(ApplicationTest, WindowsMadeAfterStartFollowTheMainWindowsFirstPaintInTheirOrder) {
  // The list is global and would still hold the names from an earlier test.
  createdLater.clear();
  MainForm* main = nullptr;
  LaterForm* later = nullptr;
  LaterForm2* later2 = nullptr;
  Application->CreateForm(main);
  Application->CreateFormAfterStart(later);
  Application->CreateFormAfterStart(later2);
  // The main window isn't shown yet, so handling events must not bring about the waiting forms.
  QCoreApplication::processEvents();
  EXPECT_EQ(later, nullptr) << "made before the main window painted";

  main->Show();
  // Waits for the last form queued. The list checked next shows that the other one came before it.
  EXPECT_TRUE(QTest::qWaitFor([&] { return later2 != nullptr; }, 5000));
  EXPECT_EQ(createdLater, (std::vector<std::string>{"later", "later 2"}));
  EXPECT_EQ(Application->MainForm(), main);
  ASSERT_NE(later, nullptr);
  EXPECT_FALSE(later->Visible());
  Application->DestroyForms();
}

// A key before the first paint: the waiting windows exist before it is handled.
TEST(ApplicationTest, InputBeforeTheFirstPaintFindsTheWindowsMadeAfterStart) {
  createdLater.clear();
  MainForm* main = nullptr;
  LaterForm* later = nullptr;
  Application->CreateForm(main);
  Application->CreateFormAfterStart(later);
  QWidget* window = main->Handle();
  bool existedAtKey = false;
  struct KeySeen : QObject {
    std::function<void()> seen;
    // An event filter sees the key before the window does. Returning false passes the event on, so
    // the window still handles it.
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::KeyPress) seen();
      return false;
    }
  } filter;
  // Looks at the pointer at the moment the key arrives. A check after keyClick couldn't tell
  // whether the form was made before or after the key was handled.
  filter.seen = [&] { existedAtKey = later != nullptr; };
  window->installEventFilter(&filter);
  // The main window was never shown, so no paint can have created the form first.
  QTest::keyClick(window, Qt::Key_A);
  window->removeEventFilter(&filter);
  EXPECT_TRUE(existedAtKey);
  EXPECT_EQ(createdLater, std::vector<std::string>{"later"});
  Application->DestroyForms();
}

// Destroyed before the main window painted: nothing is made afterwards.
TEST(ApplicationTest, WindowsWaitingWhenAllAreDestroyedAreNeverMade) {
  MainForm* main = nullptr;
  LaterForm* later = nullptr;
  Application->CreateForm(main);
  Application->CreateFormAfterStart(later);
  Application->DestroyForms();
  // Asks for the waiting forms outright, then lets queued events run, so that neither route may
  // still create one.
  Application->CreatePendingForms();
  QCoreApplication::processEvents();
  EXPECT_EQ(later, nullptr);
}

TEST(ApplicationTest, TitleIsTheProgramFileNameFirstLetterKept) {
  EXPECT_EQ(Application->Title(), "Vcltest");
}

}  // namespace
