/*
 * Carries the palette, window places, save folder and scale factor between the program and its ini
 * file. Reading and writing use the same sections and keys, so a key changed on one side must
 * change on the other. The main window is moved at once; for the others ApplySettings collects the
 * places in a map, which a callback searches by the form's type.
 */
#include "app/Settings.h"

#include <climits>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "Unit1/Unit1.h"
#include "Unit2/Unit2.h"
#include "Unit3/Unit3.h"
#include "Unit4/Unit4.h"
#include "Unit5/Unit5.h"
#include "Unit6/Unit6.h"
#include "Unit7/Unit7.h"
#include "Unit8/Unit8.h"
#include "app/Zoom.h"
#include "vcl/Application.h"
#include "vcl/IniFile.h"
#include "vcl/Menus.h"

namespace {
constexpr const char* kView = "Ansicht";
constexpr const char* kMain = "Hauptfenster";
constexpr const char* kSave = "Speichern";
constexpr const char* kChartFile = "Binomialverteilung.png";

// The other windows: each remembers its place under its own section. Most are
// made only when first wanted, so a place is handed over at the first showing.
template <class T>
bool Is(const TForm& form) {
  return dynamic_cast<const T*>(&form) != nullptr;
}
struct OtherWindow {
  const char* section;
  bool (*is)(const TForm&);
  TForm* (*of)(const TForm1&);  // null while it is not made
};
// The lambdas read the pointers when called, so a window made later is still found.
const OtherWindow kOtherWindows[] = {
    {"Einzelberechnung", Is<TForm2>, [](const TForm1&) -> TForm* { return Form2; }},
    {"Info", Is<TForm3>, [](const TForm1&) -> TForm* { return Form3; }},
    {"Ueber", Is<TForm4>, [](const TForm1&) -> TForm* { return Form4; }},
    {"Wertetabelle", Is<TForm5>, [](const TForm1& f) -> TForm* { return f.Tabelle(); }},
    {"Annahmebereich", Is<TForm6>, [](const TForm1& f) -> TForm* { return f.AnderesAlpha(); }},
    {"Simulation", Is<TForm7>, [](const TForm1& f) -> TForm* { return f.SimulationsFenster(); }},
    {"Handbuch", Is<TForm8>, [](const TForm1& f) -> TForm* { return f.Handbuch(); }},
};
}  // namespace

void ApplySettings(TForm1& f, const TIniFile& s) {
  // Click switches the item over, so it is used only while the item is unchecked.
  if (s.ReadBool(kView, "HellePalette", false) && !f.Farben1->Checked()) f.Farben1->Click();
  const int left = s.ReadInteger(kMain, "Links", INT_MIN),
            top = s.ReadInteger(kMain, "Oben", INT_MIN);
  // INT_MIN marks a missing entry, so 0 and negative coordinates stay valid places; one coordinate
  // alone is ignored.
  if (left != INT_MIN && top != INT_MIN) f.MoveInside(left, top);
  std::map<std::string, std::pair<int, int>> places;
  for (const OtherWindow& w : kOtherWindows) {
    const int l = s.ReadInteger(w.section, "Links", INT_MIN),
              t = s.ReadInteger(w.section, "Oben", INT_MIN);
    if (l != INT_MIN && t != INT_MIN) places[w.section] = {l, t};
  }
  // The map is captured by value because the callback outlives this call.
  if (Application)
    Application->BeforeFirstShow = [places](TForm& form) {
      for (const OtherWindow& w : kOtherWindows)
        if (w.is(form))
          if (const auto at = places.find(w.section); at != places.end())
            form.MoveInside(at->second.first, at->second.second);
    };
  const std::filesystem::path folder = s.ReadString(kSave, "Ordner", "");
  // With an error_code a failed check counts as no folder instead of throwing; the dialog then
  // keeps its file name.
  std::error_code error;
  if (folder.is_absolute() && std::filesystem::is_directory(folder, error))
    f.SaveDialog1.FileName = (folder / kChartFile).string();
}

void StoreSettings(const TForm1& f, TIniFile& s) {
  s.WriteBool(kView, "HellePalette", f.Farben1->Checked());
  s.WriteInteger(kMain, "Links", f.WindowLeft());
  s.WriteInteger(kMain, "Oben", f.WindowTop());
  // A window not shown in this run keeps the place it had.
  for (const OtherWindow& w : kOtherWindows)
    if (const TForm* form = w.of(f); form && form->EverShown()) {
      s.WriteInteger(w.section, "Links", form->WindowLeft());
      s.WriteInteger(w.section, "Oben", form->WindowTop());
    }
  const std::filesystem::path chosen = f.SaveDialog1.FileName;
  // Only the folder is kept: /a/b/c.png stores /a/b. A relative name leaves the old entry.
  if (chosen.is_absolute()) s.WriteString(kSave, "Ordner", chosen.parent_path().string());
}

ScaleSetting ReadScale(const TIniFile& s) {
  const std::string v = s.ReadString(kView, "Vergroesserung", "");
  if (v == "auto") return {0, true};
  // With kMostScale at 4, "3" gives factor 3, while "0", "5" and "12" fall through to factor 0.
  if (v.size() == 1 && v[0] >= '1' && v[0] <= '0' + kMostScale) return {v[0] - '0', false};
  return {};
}

// Replaces a stored "auto", so a later ReadScale returns this factor with automatic off.
void StoreScale(TIniFile& s, int factor) {
  s.WriteString(kView, "Vergroesserung", std::to_string(factor));
}
