#pragma once
// What stays between runs: the palette, the places of the main window and of
// the others (each taken again only where the window then fits a screen) and
// the save dialog's folder. The
// distribution itself starts as always, so that a class sees the same start.
class TForm1;
class TIniFile;

// After the windows exist and before the command line, so an option wins over
// a setting, and through the same items and places a user would use.
void ApplySettings(TForm1& form, const TIniFile& settings);
// As the window stands when the program ends.
void StoreSettings(const TForm1& form, TIniFile& settings);

// The program's factor for a start without --vergroessern: read before the
// application object exists, written only when the user changes it at run time.
struct ScaleSetting {
  int factor = 0;  // 1 to 4; 0: none set (or none that can be read)
  bool automatic = false;
};
ScaleSetting ReadScale(const TIniFile& settings);
void StoreScale(TIniFile& settings, int factor);
