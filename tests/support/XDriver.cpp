/*
 * Starts a virtual X server and a program on it, then plays the user and the window manager
 * towards that program over a separate X connection. An XServer's name is handed to Process and
 * XClient, and the server must outlive both. XClient finds windows by title, sends input through
 * XTest and grabs pixels into a Snapshot, which stays valid after the window is gone. Input calls
 * don't wait for the program's reaction, so callers poll for it with WaitFor. Setup faults and
 * missing keys are thrown as runtime_error.
 */
#include "XDriver.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <thread>

// Holds the Xlib connection behind a type that XDriver.h only declares, so that users of the
// header don't pull in Xlib and its macros.
struct XDriverDisplay {
  Display* dpy;
};

namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

// A box can close between listing the windows and asking for one of them; Xlib's
// default handler would end the test for that.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// Prefers the UTF-8 _NET_WM_NAME and falls back to the older WM_NAME through XFetchName. The
// result is empty if the window has neither.
std::string WindowTitle(Display* dpy, Window w) {
  Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
  Atom netName = XInternAtom(dpy, "_NET_WM_NAME", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  std::string title;
  // The length counts 32-bit units, so 4096 reads up to 16384 bytes of title.
  if (XGetWindowProperty(dpy, w, netName, 0, 4096, False, utf8, &type, &format, &count, &after,
                         &data) == Success &&
      data) {
    title.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
    return title;
  }
  char* name = nullptr;
  if (XFetchName(dpy, w, &name) && name) {
    title = name;
    XFree(name);
  }
  return title;
}

}  // namespace

// Xvfb picks a free display itself and writes its number to the descriptor given with -displayfd.
// The constructor blocks on that pipe, so the server accepts connections under name_ once it
// returns.
XServer::XServer(int width, int height) {
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  int fds[2];
  if (pipe(fds) != 0) Fail("pipe");
  pid_ = fork();
  if (pid_ == 0) {
    close(fds[0]);
    std::string fd = std::to_string(fds[1]);
    int devnull = open("/dev/null", O_WRONLY);
    dup2(devnull, 1);
    dup2(devnull, 2);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
           "tcp", static_cast<char*>(nullptr));
    // Reached only if execlp failed. _exit skips the exit handlers and stream buffers copied from
    // the test process.
    _exit(127);
  }
  // The parent must drop its write end, or the read below would never see the end of the pipe when
  // Xvfb dies without writing a number.
  close(fds[1]);
  char buf[32] = {};
  ssize_t got = 0;
  // A pipe may deliver the number in pieces, so reading goes on to the newline. Stopping at 31
  // bytes keeps the last byte of buf zero for atoi: "99\n" gives 99 and the name ":99".
  while (got < 31) {
    ssize_t r = read(fds[0], buf + got, 31 - got);
    if (r <= 0) break;
    got += r;
    if (std::memchr(buf, '\n', got)) break;
  }
  close(fds[0]);
  int number = std::atoi(buf);
  if (got <= 0) Fail("Xvfb did not start");
  name_ = ":" + std::to_string(number);
}

XServer::~XServer() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    // Collects the ended server, which would otherwise stay a zombie until the test program exits.
    waitpid(pid_, nullptr, 0);
  }
}

Process::Process(const std::string& path, const std::string& display,
                 const std::vector<std::string>& args, const std::vector<std::string>& env) {
  // The array holds pointers into path and args, both of which live until the exec. execv needs
  // the null pointer at the end.
  std::vector<char*> argv{const_cast<char*>(path.c_str())};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // As a new user starts it: settings of its own only, in a folder of its own,
  // none of the machine's or a run before.
  std::string folder = (std::filesystem::temp_directory_path() / "xdriver-config-XXXXXX").string();
  // mkdtemp replaces the six X's in place, so folder holds the real name only after this call.
  if (!mkdtemp(folder.data())) Fail("mkdtemp");
  config_ = folder;
  pid_ = fork();
  if (pid_ == 0) {
    setenv("DISPLAY", display.c_str(), 1);
    // A platform inherited from the test run, such as offscreen, would keep a Qt program from
    // opening its windows on this display.
    unsetenv("QT_QPA_PLATFORM");
    setenv("XDG_CONFIG_HOME", config_.c_str(), 1);
    setenv("XDG_CONFIG_DIRS", config_.c_str(), 1);
    // Set last, so that the caller's variables win over those above. putenv keeps the pointer
    // instead of copying, which is enough here because execv follows at once.
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
    execv(path.c_str(), argv.data());
    _exit(127);
  }
  if (pid_ < 0) Fail("fork");
}

// The process is killed and collected before its settings folder is removed, so it can't write
// there any more. A pid already reaped by Wait is left alone, as the system may have given it to
// another process. The error code keeps remove_all from throwing out of a destructor.
Process::~Process() {
  if (pid_ > 0 && !reaped_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  std::error_code ignored;
  std::filesystem::remove_all(config_, ignored);
}

// Polls every 10 ms without blocking. At the deadline the process is left running and exited stays
// false, so the caller may wait again or let the destructor end it.
ProcessResult Process::Wait(std::chrono::milliseconds timeout) {
  ProcessResult result;
  auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    int status = 0;
    rusage usage{};
    // wait4 also returns the resources used by this one child, from which the peak memory is
    // taken.
    pid_t r = wait4(pid_, &status, WNOHANG, &usage);
    if (r == pid_) {
      reaped_ = true;
      result.exited = true;
      result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      result.maxRssKiB = usage.ru_maxrss;
      return result;
    }
    if (std::chrono::steady_clock::now() > deadline) return result;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

Rgb Snapshot::At(int x, int y) const {
  // Pixels lie row by row: at width 100, (3, 2) is index 203. The value 0xFF8000 splits into 255,
  // 128 and 0. An index past the last pixel throws.
  std::uint32_t p = pixels_.at(static_cast<std::size_t>(y) * width_ + x);
  return {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
}

// Stops at the first pixel of exactly this colour. An empty area contains nothing.
bool Snapshot::Contains(int x, int y, int w, int h, Rgb colour) const {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i)
      if (At(i, j) == colour) return true;
  return false;
}

std::vector<std::uint32_t> Snapshot::Area(int x, int y, int w, int h) const {
  std::vector<std::uint32_t> out;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i)
      out.push_back(pixels_.at(static_cast<std::size_t>(j) * width_ + i));
  return out;
}

XClient::XClient(const std::string& display)
    : d_(new XDriverDisplay{XOpenDisplay(display.c_str())}) {
  if (!d_->dpy) Fail("cannot open display " + display);
  // The handler applies to the whole process, not just this connection. With it, a request for a
  // vanished window returns a failure value that the methods here can test.
  XSetErrorHandler(IgnoreXError);
}

XClient::~XClient() {
  XCloseDisplay(d_->dpy);
  delete d_;
}

unsigned long XClient::FindWindow(const std::string& title) {
  // XQueryTree lists windows from the bottom up, so of several with the same title this is the
  // lowest in the stack.
  const std::vector<unsigned long> all = FindWindows(title);
  return all.empty() ? 0 : all.front();
}

std::vector<unsigned long> XClient::FindWindows(const std::string& title) {
  Display* dpy = d_->dpy;
  // Only direct children of the root are looked at. That finds the program's windows because no
  // window manager runs on the server to wrap them in frames.
  Window root = DefaultRootWindow(dpy), parent, *children = nullptr;
  unsigned int count = 0;
  std::vector<unsigned long> found;
  if (XQueryTree(dpy, root, &root, &parent, &children, &count)) {
    for (unsigned int i = 0; i < count; ++i)
      if (IsMapped(children[i]) && WindowTitle(dpy, children[i]) == title)
        found.push_back(children[i]);
    if (children) XFree(children);
  }
  return found;
}

std::vector<std::string> XClient::Titles() {
  Display* dpy = d_->dpy;
  Window root = DefaultRootWindow(dpy), parent, *children = nullptr;
  unsigned int count = 0;
  std::vector<std::string> titles;
  if (XQueryTree(dpy, root, &root, &parent, &children, &count)) {
    for (unsigned int i = 0; i < count; ++i)
      if (IsMapped(children[i])) titles.push_back(WindowTitle(dpy, children[i]));
    if (children) XFree(children);
  }
  return titles;
}

bool XClient::IsMapped(unsigned long window) {
  XWindowAttributes a;
  // IsViewable also requires that the window's ancestors are mapped. A window that has gone fails
  // the first test and counts as not mapped.
  return XGetWindowAttributes(d_->dpy, window, &a) && a.map_state == IsViewable;
}

bool XClient::SizeOf(unsigned long window, int& width, int& height) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(d_->dpy, window, &a)) return false;
  width = a.width;
  height = a.height;
  return true;
}

Snapshot XClient::Grab(unsigned long window) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(d_->dpy, window, &a)) Fail("no such window");
  return Grab(window, 0, 0, a.width, a.height);
}

Snapshot XClient::Grab(unsigned long window, int x0, int y0, int w, int h) {
  // The area must lie inside the window and on the screen. Otherwise the server refuses, the error
  // is swallowed by IgnoreXError and a null image comes back.
  XImage* img = XGetImage(d_->dpy, window, x0, y0, w, h, AllPlanes, ZPixmap);
  if (!img) Fail("XGetImage failed");
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
  // The fast path needs exactly the layout that Snapshot stores. Other layouts go through
  // XGetPixel, which converts each pixel.
  const bool direct = img->bits_per_pixel == 32 && img->red_mask == 0xFF0000 &&
                      img->green_mask == 0xFF00 && img->blue_mask == 0xFF &&
                      img->byte_order == LSBFirst;
  for (int y = 0; y < h; ++y) {
    std::uint32_t* out = &pixels[static_cast<std::size_t>(y) * w];
    if (direct) {  // Xvfb's 24-bit screen: rows of 0x00RRGGBB as they are
      // Rows are copied one at a time because bytes_per_line may include padding after the last
      // pixel.
      std::memcpy(out, img->data + static_cast<std::size_t>(y) * img->bytes_per_line,
                  static_cast<std::size_t>(w) * 4);
      // The top byte carries no colour on a 24-bit screen and may hold anything. Clearing it lets
      // Area results be compared as plain numbers.
      for (int x = 0; x < w; ++x) out[x] &= 0xFFFFFF;
    } else {
      for (int x = 0; x < w; ++x) out[x] = XGetPixel(img, x, y) & 0xFFFFFF;
    }
  }
  XDestroyImage(img);
  return Snapshot(w, h, std::move(pixels));
}

void XClient::Focus(unsigned long window) {
  XRaiseWindow(d_->dpy, window);
  // Without a window manager nobody else hands out the keyboard focus, and XTest keys go to
  // whichever window has it.
  XSetInputFocus(d_->dpy, window, RevertToParent, CurrentTime);
  XSync(d_->dpy, False);
}

void XClient::Click(unsigned long window, int x, int y, unsigned button) {
  Press(window, x, y, button);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  Release(button);
}

void XClient::Press(unsigned long window, int x, int y, unsigned button) {
  // A fake button event carries no position and acts where the pointer is, so the pointer has to
  // go first. The pause gives the program time to handle the motion.
  Move(window, x, y);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  XTestFakeButtonEvent(d_->dpy, button, True, CurrentTime);
  XSync(d_->dpy, False);
}

void XClient::Move(unsigned long window, int x, int y) {
  Display* dpy = d_->dpy;
  int rx, ry;
  Window child;
  // XTest moves the pointer in screen coordinates. For a window at (10, 10), its point (5, 8)
  // becomes (15, 18).
  XTranslateCoordinates(dpy, window, DefaultRootWindow(dpy), x, y, &rx, &ry, &child);
  XTestFakeMotionEvent(dpy, DefaultScreen(dpy), rx, ry, CurrentTime);
  XSync(dpy, False);
}

// Takes no position: Press, Move and Release in turn make a drag that ends where Move left the
// pointer.
void XClient::Release(unsigned button) {
  XTestFakeButtonEvent(d_->dpy, button, False, CurrentTime);
  XSync(d_->dpy, False);
}

void XClient::Key(const char* keysymName) {
  Display* dpy = d_->dpy;
  // Finds the key that carries the symbol but doesn't press the Shift some symbols need, so "A"
  // and "a" type the same. Use ShiftKey for the former.
  KeyCode code = XKeysymToKeycode(dpy, XStringToKeysym(keysymName));
  if (!code) Fail(std::string("no key for ") + keysymName);
  XTestFakeKeyEvent(dpy, code, True, CurrentTime);
  XSync(dpy, False);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  XTestFakeKeyEvent(dpy, code, False, CurrentTime);
  XSync(dpy, False);
}

namespace {
// Holds the modifier down while key runs. Each XSync makes the server take the events in this
// order.
void WithModifier(Display* dpy, KeySym modifier, const std::function<void()>& key) {
  KeyCode code = XKeysymToKeycode(dpy, modifier);
  XTestFakeKeyEvent(dpy, code, True, CurrentTime);
  XSync(dpy, False);
  key();
  XTestFakeKeyEvent(dpy, code, False, CurrentTime);
  XSync(dpy, False);
}
}  // namespace

void XClient::ShiftKey(const char* keysymName) {
  WithModifier(d_->dpy, XK_Shift_L, [&] { Key(keysymName); });
}

void XClient::ControlKey(const char* keysymName) {
  WithModifier(d_->dpy, XK_Control_L, [&] { Key(keysymName); });
}

unsigned long XClient::SelectionOwner(const char* selection) {
  return XGetSelectionOwner(d_->dpy, XInternAtom(d_->dpy, selection, False));
}

// Follows the X selection protocol: the owner is asked to store the text in a property on a window
// of ours and then sends SelectionNotify. The tiny window is never mapped and serves only as that
// mailbox.
std::string XClient::Clipboard() {
  Display* dpy = d_->dpy;
  Window w = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 0, 0, 1, 1, 0, 0, 0);
  Atom clipboard = XInternAtom(dpy, "CLIPBOARD", False);
  Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
  Atom target = XInternAtom(dpy, "XDRIVER_CLIPBOARD", False);
  XConvertSelection(dpy, clipboard, utf8, target, w, CurrentTime);
  XFlush(dpy);
  std::string text;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  while (std::chrono::steady_clock::now() < deadline) {
    XEvent e;
    // Checks without blocking, since an owner that hangs would never answer and XNextEvent would
    // wait for ever.
    if (XCheckTypedWindowEvent(dpy, w, SelectionNotify, &e)) {
      // None means the request was refused or the clipboard has no owner, and the text stays
      // empty.
      if (e.xselection.property != None) {
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        // Reads up to 65536 units of 32 bits, 262144 bytes, and deletes the property once all of
        // it has been read.
        if (XGetWindowProperty(dpy, w, target, 0, 1 << 16, True, AnyPropertyType, &type, &format,
                               &count, &after, &data) == Success &&
            data) {
          text.assign(reinterpret_cast<char*>(data), count);
          XFree(data);
        }
      }
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  XDestroyWindow(dpy, w);
  XSync(dpy, False);
  return text;
}

void XClient::Type(const std::string& text) {
  for (char ch : text) {
    switch (ch) {
      case '/':
        Key("slash");
        break;
      case '.':
        Key("period");
        break;
      case ',':
        Key("comma");
        break;
      case '-':
        Key("minus");
        break;
      case ' ':
        Key("space");
        break;
      default:
        // Letters and digits are their own keysym names, while the punctuation above needs
        // spelled-out ones. Capitals are refused because Key would type them in lower case.
        if (!std::islower(static_cast<unsigned char>(ch)) &&
            !std::isdigit(static_cast<unsigned char>(ch)))
          Fail(std::string("no key typed for ") + ch);
        Key(std::string(1, ch).c_str());
    }
  }
}

void XClient::TapKey(const char* keysymName) {
  Display* dpy = d_->dpy;
  KeyCode code = XKeysymToKeycode(dpy, XStringToKeysym(keysymName));
  if (!code) Fail(std::string("no key for ") + keysymName);
  XTestFakeKeyEvent(dpy, code, True, CurrentTime);
  XTestFakeKeyEvent(dpy, code, False, CurrentTime);
  // XFlush sends the events without waiting for the server's answer, unlike the XSync in Key, so
  // the caller alone sets the pace.
  XFlush(dpy);
}

// Only asks the program to close the window. It may answer with a question or refuse, so callers
// wait for the window to go.
void XClient::Close(unsigned long window) {
  Display* dpy = d_->dpy;
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = window;
  e.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the message goes to the client that created the window.
  XSendEvent(dpy, window, False, NoEventMask, &e);
  XSync(dpy, False);
}

Snapshot Snapshot::RowsFrom(int top) const {
  // top must be between 0 and the height. At width 300, a top of 20 skips 6000 pixels and leaves
  // height - 20 rows.
  const auto first = pixels_.begin() + static_cast<std::ptrdiff_t>(top) * width_;
  return Snapshot(width_, height_ - top, std::vector<std::uint32_t>(first, pixels_.end()));
}

// Scans one column downwards for the first pixel of the ground colour and accepts a row only when
// two grabs in succession agree on it.
int ClientTop(XClient& x, unsigned long window, Rgb ground, int column) {
  // The same row in two grabs a moment apart: the first paints may come
  // before the window has its final layout.
  int top = -1, last = -2;
  WaitFor([&] {
    const Snapshot s = x.Grab(window);
    // The scan runs only while top is negative, so without this reset the previous grab's row
    // would be taken over unexamined.
    top = -1;
    for (int y = 0; y < s.Height() && top < 0; ++y)
      if (s.At(column, y) == ground) top = y;
    // Rows of 0, 21 and 21 in three grabs settle at the third. Two grabs without the colour agree
    // on -1 but don't count.
    const bool settled = top >= 0 && top == last;
    last = top;
    if (!settled) std::this_thread::sleep_for(std::chrono::milliseconds(150));
    return settled;
  });
  return top == last ? top : -1;
}

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // A last try after the deadline, so the condition is tested at least once even with a zero
  // timeout, and a change during the final sleep still counts.
  return condition();
}
