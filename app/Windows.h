#pragma once
// The program's four windows, for the program and for whatever else builds it:
// tests, benchmarks, the memcheck driver.
class TApplication;

// The program's icon, then Form1 to Form4 in their creation order; the first
// becomes the main window. With hiddenAfterStart, Form2 to Form4 (hidden at
// start) are made once the main window has painted, before any input reaches it.
void CreateProgramWindows(TApplication& app, bool hiddenAfterStart = false);

// Deletes all windows and clears Form1 to Form4, so the program can be built again.
void DestroyProgramWindows(TApplication& app);
