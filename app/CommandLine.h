#pragma once
// The command line: parsed and checked before the application object exists
// (help and version need no display, the scale and the platform must be set
// first), applied after the windows exist, as a user's moves and clicks.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "probability/Anteil.h"
#include "probability/Markings.h"

class TForm1;

struct Annahme {
  Seite seite;
  Alpha alpha;
};

struct StartState {
  std::optional<int> n, pHundredths, yScale, lower, upper;
  // p beyond hundredths ("1/6") as typed; it replaces pHundredths.
  std::optional<Anteil> pGenau;
  std::string pText;
  bool gauss = false, poisson = false, light = false;
  bool kumuliert = false;  // the cumulated bars, after the palette
  // At most one marking; it sets the limits after everything above.
  std::optional<int> sigma100;
  std::optional<Annahme> annahme;
  std::optional<Anteil> alternative;  // p1 of the test, with annahme
  bool oc = false;                    // the OC window; with exportFile, its picture is saved
  bool tabelle = false;
  bool reset = false;  // forget the user's settings first
  // Runs simulated after the markings, before the table opens.
  struct Simulation {
    int runs;
    std::uint64_t seed;
  };
  std::optional<Simulation> simulation;
  std::string exportFile;  // empty: show the window
  int scale = 0;           // 0: not given
  bool scaleAuto = false;  // "auto": the largest factor that fits the screen
  // --stapel: the file and its lines' states, each with its line number and
  // its export; the windows are made once for all of them.
  std::string stapelDatei;
  std::vector<StartState> stapel;
  int zeile = 0;
};

struct CommandLine {
  enum Kind { Start, Help, Version, Answer, Error } kind = Start;
  // Help, Version, Answer: what to print; Error: the one line for stderr
  std::string text;
  StartState state;
};

// The language --sprache asks for ("de", "en"), looked for before the parse so
// that the parse's help and errors speak it; empty where none is asked for.
std::string AskedLanguage(const std::vector<std::string>& arguments);

// `arguments` without the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The help in the loaded language, made from the table in Options.h.
std::string HelpText();

// Sets n, p, the y scale, the upper and the lower limit in this order through
// the scroll bars, then clicks the overlay buttons and the palette item, then
// marks, then simulates, then opens the value table.
void ApplyStartState(TForm1& form, const StartState& state);

// The options that bring a new start of the program to the state the window
// shows: the distribution, the range or the marking, the approximations, the
// palette, the simulation's runs and seed while its window is open, and the
// value table while it is open.
std::vector<std::string> StateArguments(const TForm1& form);

// What the options do not say, for a new start of the same program (handed
// over in its environment): the calculator with its n, k and p, Info, the
// about window, the simulation's N (its runs come back through the options)
// and the handbook at its page, each while it is open.
std::string OpenWindows(const TForm1& form);
// Shows them again as the text says; a part it does not know is passed over.
void ReopenWindows(TForm1& form, const std::string& windows);
// The line's words as the command line would hold them: split at blanks and
// tabs, "..." keeps blanks in a word. No shell: nothing is expanded or run.
// Empty with `error` set where a quote is not closed.
std::vector<std::string> WordsOfLine(const std::string& line, bool& error);
