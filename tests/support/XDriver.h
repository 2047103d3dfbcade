#pragma once
// Drives a real X server for the end-to-end test and the start-up probe: starts
// Xvfb and the program, finds windows by title, sends real input through XTest,
// reads window pixels and closes windows as a window manager would.
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct XDriverDisplay;

class XServer {
 public:
  // Starts Xvfb on a free display with a screen of that size, 24 bits deep.
  explicit XServer(int width = 1280, int height = 1024);
  ~XServer();
  const std::string& Name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

struct ProcessResult {
  bool exited = false;  // false: still running at the deadline
  int status = -1;      // exit status when exited normally, -1 on a signal
  long maxRssKiB = 0;
};

class Process {
 public:
  // `args`: the program's arguments; `env`: further variables, "NAME=value".
  // XDG_CONFIG_HOME and XDG_CONFIG_DIRS name a new empty folder unless `env` sets them.
  Process(const std::string& path, const std::string& display,
          const std::vector<std::string>& args = {}, const std::vector<std::string>& env = {});
  ~Process();  // ends the process if it still runs
  ProcessResult Wait(std::chrono::milliseconds timeout);
  pid_t Pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  bool reaped_ = false;
  std::string config_;
};

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

class Snapshot {
 public:
  Snapshot(int width, int height, std::vector<std::uint32_t> pixels)
      : width_(width), height_(height), pixels_(std::move(pixels)) {}
  int Width() const { return width_; }
  int Height() const { return height_; }
  Rgb At(int x, int y) const;
  bool Contains(int x, int y, int w, int h, Rgb colour) const;
  // Pixels of the area, for comparing two snapshots.
  std::vector<std::uint32_t> Area(int x, int y, int w, int h) const;
  // The rows from `top` down: a window's client area under its menu bar.
  Snapshot RowsFrom(int top) const;

 private:
  int width_, height_;
  std::vector<std::uint32_t> pixels_;
};

class XClient {
 public:
  explicit XClient(const std::string& display);
  ~XClient();
  // A mapped top-level window whose title is exactly `title`; 0 if none.
  unsigned long FindWindow(const std::string& title);
  // Every mapped top-level window with that title, in stacking order.
  std::vector<unsigned long> FindWindows(const std::string& title);
  // The titles of every mapped top-level window, in stacking order.
  std::vector<std::string> Titles();
  bool IsMapped(unsigned long window);
  // The window's size; false once it is gone.
  bool SizeOf(unsigned long window, int& width, int& height);
  Snapshot Grab(unsigned long window);
  // Only the area, for sampling the screen quickly.
  Snapshot Grab(unsigned long window, int x, int y, int w, int h);
  void Focus(unsigned long window);
  // Button 1 is the left, 2 the middle (X's paste of the primary selection).
  void Click(unsigned long window, int x, int y, unsigned button = 1);
  // The button down at (x, y) of the window, and up again: a held click.
  void Press(unsigned long window, int x, int y, unsigned button = 1);
  void Release(unsigned button = 1);
  // The pointer to (x, y) of the window, a button held or not.
  void Move(unsigned long window, int x, int y);
  void Key(const char* keysymName);
  // Key with Shift held, as Shift+Tab, or with Control, as Control+C.
  void ShiftKey(const char* keysymName);
  void ControlKey(const char* keysymName);
  // Types the text key by key: lower-case letters, digits, space and "/.,-".
  void Type(const std::string& text);
  // The window that owns the selection ("CLIPBOARD", "PRIMARY"); 0 if none does.
  unsigned long SelectionOwner(const char* selection);
  // The text on the clipboard as UTF-8; empty if none came within a second.
  std::string Clipboard();
  // Press and release at once, without waiting: for keys at a given rate.
  void TapKey(const char* keysymName);
  // WM_DELETE_WINDOW, what a window manager sends when the user closes a window.
  void Close(unsigned long window);

 private:
  XDriverDisplay* d_;
};

// The rows of a window above its client area (a menu bar): the first row whose
// pixel in `column` has the client area's ground colour, once it is painted;
// -1 if it is not within 10 s.
int ClientTop(XClient& x, unsigned long window, Rgb ground, int column = 0);

// Polls `condition` until it holds or `timeout` has passed.
bool WaitFor(const std::function<bool()>& condition,
             std::chrono::milliseconds timeout = std::chrono::seconds(10));
