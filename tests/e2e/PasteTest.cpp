// Pastes into every text control of every window while nothing owns the
// clipboard, as in a fresh session without a clipboard manager: Ctrl+V,
// Shift+Insert and the middle button. The program, and the layer's editable
// controls in a window of their own, must live through all of them.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "XDriver.h"

namespace {

using namespace std::chrono_literals;

const std::string kMainTitle = "Binomialverteilung" + std::string(40, ' ') + "QUORVANTEL" +
                               std::string(35, ' ') + "R. Tellmar";

struct Field {
  const char* name;
  int x, y;  // inside the control, in the window's client coordinates
};

struct Window {
  std::string title;
  std::vector<Field> fields;
};

TEST(Paste, EveryTextControlSurvivesAPasteWithNothingOnTheClipboard) {
  XServer server;
  XClient x(server.Name());
  Process program(BINOMIAL_EXE, server.Name(), {"--tabelle"});
  unsigned long main = 0;
  ASSERT_TRUE(WaitFor([&] { return (main = x.FindWindow(kMainTitle)) != 0; }, 20s));
  // The client area lies under the menu bar, on the teal ground.
  const int top = ClientTop(x, main, Rgb{0, 128, 128});
  ASSERT_GT(top, 0) << "no menu bar above the client area";
  std::this_thread::sleep_for(300ms);

  // Every window the program shows, the value table from the start.
  x.Click(main, 304 + 56, top + 72 + 12);  // Einzelberechnung
  x.Click(main, 424 + 16, top + 72 + 12);  // Info
  x.Click(main, 8 + 52, top + 512 + 12);   // QUORVANTEL
  const Window windows[] = {
      {kMainTitle,
       {{"Edit1", 100, 27},
        {"Edit3", 232, 27},
        {"Edit4", 596, 39},
        {"Edit2", 596, 79},
        {"Edit5", 660, 68}}},
      {"Binomialverteilung - Berechnungen",
       {{"Edit1", 72, 12},
        {"Edit2", 72, 52},
        {"Edit3", 72, 108},
        {"Edit5", 356, 12},
        {"Edit4", 376, 52},
        {"Edit6", 364, 108},
        {"Edit7", 364, 148},
        {"Edit8", 364, 180}}},
      {"Info",
       {{"RichEdit1", 268, 160}, {"Memo1", 88, 148}, {"Memo2", 88, 300}, {"Memo3", 464, 180}}},
      {"QUORVANTEL", {{"Memo1", 188, 24}, {"Edit1", 168, 58}}},
      {"Wertetabelle", {{"grid", 200, 120}}},
  };
  // The main window's fields lie under its menu bar.
  const auto topOf = [&](const Window& w) { return w.title == kMainTitle ? top : 0; };
  ASSERT_EQ(x.SelectionOwner("CLIPBOARD"), 0u) << "the clipboard must start without an owner";
  for (const Window& w : windows) {
    unsigned long window = 0;
    ASSERT_TRUE(WaitFor([&] { return (window = x.FindWindow(w.title)) != 0; }))
        << w.title << " did not open";
    for (const Field& f : w.fields) {
      SCOPED_TRACE(w.title + ": " + f.name);
      x.Focus(window);
      x.Click(window, f.x, f.y + topOf(w));
      x.ControlKey("v");
      x.ShiftKey("Insert");
      x.Click(window, f.x, f.y + topOf(w), 2);
      ASSERT_FALSE(program.Wait(300ms).exited) << "the program ended on a paste";
    }
  }

  // Then a short seeded storm over the same fields: pastes between typing and
  // clicks elsewhere, in any order of windows.
  std::mt19937 random(1);
  const auto pick = [&](std::size_t n) { return std::size_t(random() % n); };
  for (int event = 0; event < 120; ++event) {
    const Window& w = windows[pick(std::size(windows))];
    const Field& f = w.fields[pick(w.fields.size())];
    SCOPED_TRACE(testing::Message()
                 << "storm event " << event << ": " << w.title << ", " << f.name);
    const unsigned long window = x.FindWindow(w.title);
    ASSERT_NE(window, 0u);
    x.Focus(window);
    switch (pick(5)) {
      case 0:
        x.Click(window, f.x, f.y + topOf(w));
        x.ControlKey("v");
        break;
      case 1:
        x.Click(window, f.x, f.y + topOf(w));
        x.ShiftKey("Insert");
        break;
      case 2:
        x.Click(window, f.x, f.y + topOf(w), 2);
        break;
      case 3:
        x.Click(window, f.x, f.y + topOf(w));
        x.Key("x");
        x.Key("BackSpace");
        break;
      default:
        x.ControlKey("v");
        break;  // wherever the focus is
    }
    ASSERT_FALSE(program.Wait(20ms).exited) << "the program ended in the storm";
  }
  ASSERT_EQ(x.SelectionOwner("CLIPBOARD"), 0u) << "the storm must not fill the clipboard";

  // The α dialog: the context menu's last item under "Annahmebereich markieren".
  x.Focus(main);
  std::this_thread::sleep_for(200ms);
  x.ShiftKey("F10");
  std::this_thread::sleep_for(300ms);
  for (int i = 0; i < 7; ++i) x.Key("Down");
  x.Key("Right");
  x.Key("Up");
  x.Key("Return");
  unsigned long dialog = 0;
  ASSERT_TRUE(WaitFor([&] { return (dialog = x.FindWindow("Annahmebereich markieren")) != 0; }))
      << "the α dialog did not open";
  x.Focus(dialog);
  x.Click(dialog, 88 + 36, 116 + 11);
  x.ControlKey("v");
  x.ShiftKey("Insert");
  x.Click(dialog, 88 + 36, 116 + 11, 2);
  ASSERT_FALSE(program.Wait(300ms).exited) << "the program ended on a paste into the α dialog";
  x.Click(dialog, 192 + 44, 164 + 12);  // Abbrechen
  EXPECT_TRUE(WaitFor([&] { return !x.IsMapped(dialog); }));

  x.Close(main);
  const ProcessResult result = program.Wait(10s);
  ASSERT_TRUE(result.exited);
  EXPECT_EQ(result.status, 0);
}

// Each gesture into each of the layer's editable controls, which Qt 6.4's
// own text controls do not survive.
TEST(Paste, EditableControlsOfTheLayerSurviveAPasteWithNothingOnTheClipboard) {
  XServer server;
  XClient x(server.Name());
  Process program(FIELDS_EXE, server.Name());
  unsigned long window = 0;
  ASSERT_TRUE(WaitFor([&] { return (window = x.FindWindow("Felder")) != 0; }, 20s));
  std::this_thread::sleep_for(300ms);
  ASSERT_EQ(x.SelectionOwner("CLIPBOARD"), 0u);
  const Field fields[] = {{"TEdit", 150, 19}, {"TMemo", 150, 75}, {"TRichEdit", 150, 155}};
  const struct {
    const char* name;
    std::function<void(const Field&)> paste;
  } gestures[] = {
      {"Ctrl+V", [&](const Field&) { x.ControlKey("v"); }},
      {"Shift+Insert", [&](const Field&) { x.ShiftKey("Insert"); }},
      {"middle button", [&](const Field& f) { x.Click(window, f.x, f.y, 2); }},
  };
  for (const Field& f : fields)
    for (const auto& g : gestures) {
      SCOPED_TRACE(std::string(f.name) + ", " + g.name);
      x.Focus(window);
      x.Click(window, f.x, f.y);
      g.paste(f);
      ASSERT_FALSE(program.Wait(300ms).exited) << "the window ended on a paste";
    }
  x.Close(window);
  const ProcessResult result = program.Wait(10s);
  ASSERT_TRUE(result.exited);
  EXPECT_EQ(result.status, 0);
}

}  // namespace
