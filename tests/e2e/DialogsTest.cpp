// The built program's real dialogs, printing and clipboard under Xvfb: Qt's own
// code runs there, and whatever it leaves in the floating-point unit must not
// end in a fault box; what was saved is where it should be.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "Calculator.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

const std::string kSaveTitle = "Diagramm speichern", kTableTitle = "Wertetabelle",
                  kAlphaTitle = "Annahmebereich markieren", kUmkehrTitle = "Umkehraufgaben",
                  kVertrauenTitle = "Vertrauensintervall";

class DialogsTest : public ::testing::Test {
 protected:
  // The program starts in a folder of its own, where the save dialog opens.
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("binomial-dialogs-" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    home_ = fs::current_path();
    fs::current_path(folder_);
  }
  void TearDown() override {
    program_.reset();
    fs::current_path(home_);
    fs::remove_all(folder_);
  }

  void Start(const std::vector<std::string>& args = {}) {
    program_ = std::make_unique<Process>(BINOMIAL_EXE, server_.Name(), args);
    ASSERT_TRUE(WaitFor([&] { return (main_ = x_.FindWindow(kMainTitle)) != 0; }, 20s));
    // The client area lies under the menu bar, on the teal ground.
    top_ = ClientTop(x_, main_, Rgb{0, 128, 128});
    ASSERT_GT(top_, 0) << "no menu bar above the client area";
    ASSERT_TRUE(WaitFor([&] {
      return x_.Grab(main_).At(2 + 300, top_ + 104 + 380) == Rgb{255, 255, 0};
    })) << "the chart was not painted";
    FocusMain();
  }
  void FocusMain() {
    x_.Focus(main_);
    std::this_thread::sleep_for(200ms);
  }

  // Control+key in the main window and the window of that title it opens; 0 if none came.
  unsigned long OpenByKey(const char* key, const std::string& title) {
    x_.ControlKey(key);
    unsigned long window = 0;
    WaitFor([&] { return (window = x_.FindWindow(title)) != 0; });
    std::this_thread::sleep_for(300ms);
    return window;
  }
  // The one window that opened beside those open before; 0 if none came.
  unsigned long WaitForNewWindow(const std::vector<std::string>& before) {
    unsigned long found = 0;
    WaitFor([&] {
      for (const std::string& t : x_.Titles())
        if (std::find(before.begin(), before.end(), t) == before.end())
          return (found = x_.FindWindow(t)) != 0;
      return false;
    });
    return found;
  }
  bool Closes(unsigned long window) {
    return WaitFor([&] { return !x_.IsMapped(window); }, 5s);
  }
  // No fault box (nor any other) opens in the time a handler's end takes.
  ::testing::AssertionResult NoBoxAppears() {
    const auto end = std::chrono::steady_clock::now() + 1500ms;
    while (std::chrono::steady_clock::now() < end) {
      if (!x_.FindWindows(kBoxTitle).empty())
        return ::testing::AssertionFailure() << "a box opened";
      std::this_thread::sleep_for(50ms);
    }
    return ::testing::AssertionSuccess();
  }
  // A field of the main window, in client coordinates, as a user copies it.
  std::string FieldText(int x, int y) {
    x_.Click(main_, x, top_ + y);
    std::this_thread::sleep_for(100ms);
    x_.ControlKey("a");
    x_.ControlKey("c");
    std::this_thread::sleep_for(150ms);
    return x_.Clipboard();
  }

  XServer server_;
  XClient x_{server_.Name()};
  std::unique_ptr<Process> program_;
  unsigned long main_ = 0;
  int top_ = 0;
  fs::path folder_, home_;
};

TEST_F(DialogsTest, SaveDialogCancelledWithEscape) {
  Start();
  const unsigned long dialog = OpenByKey("s", kSaveTitle);
  ASSERT_NE(dialog, 0u) << "no save dialog";
  x_.Key("Escape");
  ASSERT_TRUE(Closes(dialog));
  EXPECT_TRUE(NoBoxAppears());
  EXPECT_TRUE(fs::is_empty(folder_)) << "a cancelled save wrote a file";
}

TEST_F(DialogsTest, SaveDialogWritesTheTypedFile) {
  Start();
  const unsigned long dialog = OpenByKey("s", kSaveTitle);
  ASSERT_NE(dialog, 0u) << "no save dialog";
  x_.ControlKey("a");
  x_.Type("bild.png");
  x_.Key("Return");
  ASSERT_TRUE(Closes(dialog));
  const fs::path file = folder_ / "bild.png";
  ASSERT_TRUE(WaitFor([&] { return fs::exists(file) && fs::file_size(file) > 100; }));
  EXPECT_TRUE(NoBoxAppears());
  std::ifstream in(file, std::ios::binary);
  char signature[8] = {};
  in.read(signature, 8);
  EXPECT_EQ(std::string(signature, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}

TEST_F(DialogsTest, PrintDialogCancelledWithEscape) {
  Start();
  const auto before = x_.Titles();
  x_.ControlKey("p");
  const unsigned long dialog = WaitForNewWindow(before);
  ASSERT_NE(dialog, 0u) << "no print dialog";
  std::this_thread::sleep_for(300ms);
  x_.Key("Escape");
  ASSERT_TRUE(Closes(dialog));
  EXPECT_TRUE(NoBoxAppears());
}

// Opened from the context menu by the keyboard; 2,5 typed over the shown level
// and Return: the region of α = 2,5 %, and no box.
TEST_F(DialogsTest, LevelDialogTakesTheTypedLevelOnReturn) {
  Start({"-n", "41", "-p", "0,4"});
  x_.Key("Menu");
  std::this_thread::sleep_for(300ms);
  for (int i = 0; i < 7; ++i) x_.Key("Down");  // "Annahmebereich markieren"
  x_.Key("Right");
  std::this_thread::sleep_for(200ms);
  x_.Key("Up");  // the last item: "anderes α …"
  x_.Key("Return");
  unsigned long dialog = 0;
  ASSERT_TRUE(WaitFor([&] { return (dialog = x_.FindWindow(kAlphaTitle)) != 0; }));
  std::this_thread::sleep_for(300ms);
  x_.Type("2,5");
  x_.Key("Return");
  ASSERT_TRUE(Closes(dialog)) << "Return did not close the dialog";
  EXPECT_TRUE(NoBoxAppears());
  EXPECT_EQ(FieldText(576 + 20, 68 + 11), "10") << "the lower limit";
  EXPECT_EQ(FieldText(576 + 20, 28 + 11), "24") << "the upper limit";
}

// The context menu's item by the keyboard: q typed over the shown one, Return
// takes the default button and the chart marks P(X ≤ 9) of B(20; 0,3);
// Escape closes the dialog.
TEST_F(DialogsTest, InverseTasksSetTheChartToTheAnswer) {
  Start({"-n", "20", "-p", "0,3"});
  x_.Key("Menu");
  std::this_thread::sleep_for(300ms);
  for (int i = 0; i < 8; ++i) x_.Key("Down");  // "Umkehraufgaben …"
  x_.Key("Return");
  unsigned long dialog = 0;
  ASSERT_TRUE(WaitFor([&] { return (dialog = x_.FindWindow(kUmkehrTitle)) != 0; }));
  std::this_thread::sleep_for(300ms);
  x_.Type("90");
  x_.Key("Return");
  EXPECT_TRUE(NoBoxAppears());
  EXPECT_TRUE(x_.IsMapped(dialog)) << "the dialog stays for the next task";
  x_.Focus(dialog);
  std::this_thread::sleep_for(200ms);
  x_.Key("Escape");
  ASSERT_TRUE(Closes(dialog)) << "Escape did not close the dialog";
  FocusMain();
  EXPECT_EQ(FieldText(576 + 20, 68 + 11), "0") << "the lower limit";
  EXPECT_EQ(FieldText(576 + 20, 28 + 11), "9") << "the upper limit";
  EXPECT_EQ(FieldText(632 + 28, 56 + 12), "0.95204") << "the sum (in the C locale)";
}

// The next item: k typed over the outcome nearest μ, the interval of 2 hits
// out of 20 at 95 % (0,0279 to 0,3010) drawn yellow on the p axis.
TEST_F(DialogsTest, ConfidenceIntervalDrawnOnItsAxis) {
  Start({"-n", "20", "-p", "0,3"});
  x_.Key("Menu");
  std::this_thread::sleep_for(300ms);
  for (int i = 0; i < 9; ++i) x_.Key("Down");  // "Vertrauensintervall …"
  x_.Key("Return");
  unsigned long dialog = 0;
  ASSERT_TRUE(WaitFor([&] { return (dialog = x_.FindWindow(kVertrauenTitle)) != 0; }));
  std::this_thread::sleep_for(300ms);
  x_.Type("2");
  // The axis lies at 16 + 20 .. 16 + 580 in the window, p = 0,0279 at 36 and 0,3010 at 189 of it.
  const Rgb yellow{255, 255, 0};
  const int row = 248 + 30 - 5;
  EXPECT_TRUE(WaitFor([&] {
    const Snapshot s = x_.Grab(dialog);
    return s.At(16 + 36, row) == yellow && s.At(16 + 189, row) == yellow &&
           s.At(16 + 35, row) != yellow && s.At(16 + 190, row) != yellow;
  })) << "no interval from 0,0279 to 0,3010";
  x_.Key("Return");
  ASSERT_TRUE(Closes(dialog)) << "Return did not close the dialog";
  EXPECT_TRUE(NoBoxAppears());
}

TEST_F(DialogsTest, TableCopiedWithControlC) {
  Start({"-n", "5"});
  const unsigned long table = OpenByKey("t", kTableTitle);
  ASSERT_NE(table, 0u) << "no value table";
  x_.Focus(table);
  std::this_thread::sleep_for(200ms);
  x_.ControlKey("c");
  EXPECT_TRUE(NoBoxAppears());
  const std::string copied = x_.Clipboard();
  EXPECT_NE(copied.find("k\tP(X = k)"), std::string::npos) << copied;
  EXPECT_NE(copied.find("\n5\t"), std::string::npos) << "the row of k = 5";
}

}  // namespace

namespace {

// p typed in its dialog, opened from the context menu by the keyboard, and a
// test's true p1 after it: the p field shows the fraction, the OC window opens.
TEST_F(DialogsTest, ExactPAndTheErrorOfTheSecondKindByKeyboard) {
  Start({"-n", "60"});
  x_.Key("Menu");
  std::this_thread::sleep_for(300ms);
  for (int i = 0; i < 2; ++i) x_.Key("Up");  // from the end: "Kumuliert", "p genau eingeben …"
  x_.Key("Return");
  unsigned long dialog = 0;
  ASSERT_TRUE(WaitFor([&] { return (dialog = x_.FindWindow("p genau eingeben")) != 0; }));
  std::this_thread::sleep_for(300ms);
  x_.Type("1/6");
  x_.Key("Return");
  ASSERT_TRUE(Closes(dialog)) << "Return did not close the dialog";
  EXPECT_TRUE(NoBoxAppears());
  EXPECT_EQ(FieldText(216 + 16, 16 + 11), "1/6") << "the p field";

  // The two-sided test at 5 % (the second item of its submenu), then p1; the
  // menu by the right button on the chart (the focused field has a menu of its own).
  x_.Click(main_, 2 + 600, top_ + 104 + 100, 3);
  std::this_thread::sleep_for(300ms);
  for (int i = 0; i < 7; ++i) x_.Key("Down");  // "Annahmebereich markieren"
  x_.Key("Right");
  std::this_thread::sleep_for(200ms);
  x_.Key("Down");  // from the first, "zweiseitig, α = 10 %", to "zweiseitig, α = 5 %"
  x_.Key("Return");
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(FieldText(576 + 20, 68 + 11), "5") << "the region of B(60; 1/6): its lower limit";
  EXPECT_EQ(FieldText(576 + 20, 28 + 11), "16") << "its upper limit";
  x_.Click(main_, 2 + 600, top_ + 104 + 100, 3);
  std::this_thread::sleep_for(300ms);
  for (int i = 0; i < 3; ++i) x_.Key("Up");  // "Operationscharakteristik …"
  x_.Key("Return");
  ASSERT_TRUE(WaitFor([&] { return (dialog = x_.FindWindow("Fehler 2. Art")) != 0; }))
      << "the curve asks for p1 first";
  std::this_thread::sleep_for(300ms);
  x_.Type("1/3");
  x_.Key("Return");
  ASSERT_TRUE(Closes(dialog));
  unsigned long oc = 0;
  ASSERT_TRUE(WaitFor([&] { return (oc = x_.FindWindow("Operationscharakteristik")) != 0; }));
  EXPECT_TRUE(NoBoxAppears());
}

}  // namespace
