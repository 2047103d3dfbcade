// Which window system the program starts with, or the line it ends with.
#include <gtest/gtest.h>

#include "vcl/Startup.h"

namespace {

struct Case {
  const char* name;
  WindowSystemFacts facts;
  const char* platform;  // chosen for QT_QPA_PLATFORM, "" when left alone
  const char* error;     // a part of the line, "" when the program goes on
};

class ChooseWindowSystemTest : public ::testing::TestWithParam<Case> {};

TEST_P(ChooseWindowSystemTest, ChoosesOrNamesWhatIsMissing) {
  const Case& c = GetParam();
  const WindowSystemChoice choice = ChooseWindowSystem(c.facts);
  EXPECT_EQ(choice.platform, c.platform);
  if (*c.error == '\0')
    EXPECT_EQ(choice.error, "");
  else
    EXPECT_NE(choice.error.find(c.error), std::string::npos) << choice.error;
}

// Facts: platform, session type, WAYLAND_DISPLAY, DISPLAY, plugin, Wayland up, X11 up.
// clang-format off
const Case kCases[] = {
    {"x11",                      {"", "x11", "", ":0", true, false, true},           "",        ""},
    {"noDisplay",                {"", "", "", "", true, false, false},               "",        "DISPLAY ist nicht gesetzt"},
    {"deadXServer",              {"", "", "", ":7", true, false, false},             "",        "X-Server :7 ist nicht erreichbar"},
    {"wayland",                  {"", "wayland", "wayland-0", ":0", true, true, true}, "",      ""},
    {"waylandWithoutPluginUsesX11", {"", "wayland", "wayland-0", ":0", false, true, true}, "xcb", ""},
    {"waylandDownUsesX11",       {"", "wayland", "wayland-0", ":0", true, false, true}, "xcb",  ""},
    {"waylandWithoutPluginNoX11", {"", "wayland", "wayland-0", "", false, true, false}, "",     "QT_QPA_PLATFORM=xcb"},
    {"waylandDownNoX11",         {"", "wayland", "wayland-0", "", true, false, false}, "",      "weder Wayland noch X11"},
    {"waylandDisplayOnly",       {"", "", "wayland-0", "", true, true, false},       "",        ""},
    {"deadX11ButWaylandUp",      {"", "", "wayland-0", ":0", true, true, false},     "wayland", ""},
    {"xcbChosenDead",            {"xcb", "wayland", "wayland-0", ":0", true, true, false}, "",  "nicht erreichbar"},
    {"waylandChosenWithoutPlugin", {"wayland", "x11", "", "", false, false, false}, "",         "qt6-wayland"},
    {"offscreenChosen",          {"offscreen", "", "", "", false, false, false},     "",        ""},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Startup, ChooseWindowSystemTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
