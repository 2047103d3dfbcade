#pragma once
// --stapel: every line's chart written in one run, with the windows made once.
class TApplication;
struct StartState;

// The windows exist (made for an export); 0 when every file was written, else 1
// after the German line for the first file that failed.
int RunStapel(TApplication& app, const StartState& state);
