#include "app/Stapel.h"

#include <cstdio>
#include <string>

#include "Unit1/Unit1.h"
#include "app/CommandLine.h"
#include "app/Windows.h"
#include "vcl/Menus.h"
#include "vcl/core/Printable.h"
#include "vcl/core/Translate.h"

namespace {

// A marking or a simulation leaves more behind than the scroll bars and
// buttons show: such a line, and the one after it, get new windows.
bool LeavesMore(const StartState& s) { return s.sigma100 || s.annahme || s.simulation; }

// Brings the windows from any line's state to this one's as if they had just
// been made: what the line leaves out takes the start's value.
void ApplyLine(TForm1& f, const StartState& line, const StartState& start) {
  StartState full = line;
  full.n = line.n.value_or(*start.n);
  full.pHundredths = line.pHundredths.value_or(*start.pHundredths);
  full.yScale = line.yScale.value_or(*start.yScale);
  full.upper = line.upper.value_or(*start.upper);
  full.lower = line.lower.value_or(*start.lower);
  if (!line.gauss && f.Image2->Visible()) f.BitBtn4->Click();
  if (!line.poisson && f.Image3->Visible()) f.BitBtn6->Click();
  if (!line.light && f.Farben1->Checked()) f.Farben1->Click();
  if (line.gauss && f.Image2->Visible()) full.gauss = false;  // on already
  if (line.poisson && f.Image3->Visible()) full.poisson = false;
  ApplyStartState(f, full);
}

}  // namespace

int RunStapel(TApplication& app, const StartState& state) {
  const auto positions = [] {
    StartState s;
    s.n = Form1->ScrollBar1->Position();
    s.pHundredths = Form1->ScrollBar3->Position();
    s.yScale = Form1->ScrollBar2->Position();
    s.upper = Form1->ScrollBar5->Position();
    s.lower = Form1->ScrollBar4->Position();
    return s;
  };
  const StartState start = positions();
  const StartState* previous = nullptr;
  for (const StartState& line : state.stapel) {
    if (previous && (LeavesMore(*previous) || LeavesMore(line))) {
      DestroyProgramWindows(app);
      CreateProgramWindows(app, false);
    }
    ApplyLine(*Form1, line, start);
    if (const std::string message = Form1->SaveChart(line.exportFile); !message.empty()) {
      const std::string where =
          Fill(Texts::Tr("%1, Zeile %2: %3"),
               {Printable(state.stapelDatei), std::to_string(line.zeile), message});
      std::fputs(("binomial: " + where + "\n").c_str(), stderr);
      return 1;
    }
    previous = &line;
  }
  return 0;
}
