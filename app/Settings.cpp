#include "app/Settings.h"

#include <climits>
#include <filesystem>

#include "Unit1/Unit1.h"
#include "vcl/IniFile.h"
#include "vcl/Menus.h"

namespace {
constexpr const char* kView = "Ansicht";
constexpr const char* kMain = "Hauptfenster";
constexpr const char* kSave = "Speichern";
constexpr const char* kChartFile = "Binomialverteilung.png";
}  // namespace

void ApplySettings(TForm1& f, const TIniFile& s) {
  if (s.ReadBool(kView, "HellePalette", false) && !f.Farben1->Checked()) f.Farben1->Click();
  const int left = s.ReadInteger(kMain, "Links", INT_MIN),
            top = s.ReadInteger(kMain, "Oben", INT_MIN);
  if (left != INT_MIN && top != INT_MIN) f.MoveInside(left, top);
  const std::filesystem::path folder = s.ReadString(kSave, "Ordner", "");
  std::error_code error;
  if (folder.is_absolute() && std::filesystem::is_directory(folder, error))
    f.SaveDialog1.FileName = (folder / kChartFile).string();
}

void StoreSettings(const TForm1& f, TIniFile& s) {
  s.WriteBool(kView, "HellePalette", f.Farben1->Checked());
  s.WriteInteger(kMain, "Links", f.WindowLeft());
  s.WriteInteger(kMain, "Oben", f.WindowTop());
  const std::filesystem::path chosen = f.SaveDialog1.FileName;
  if (chosen.is_absolute()) s.WriteString(kSave, "Ordner", chosen.parent_path().string());
}
