#pragma once
// What the desktop knows the program by. A Wayland compositor takes the
// desktop file name as the window's app id and finds icon and name through it.
#include <string>

struct ApplicationIdentity {
  std::string name;  // the command; X11 also takes it as the window class
  std::string organisation;
  std::string organisationDomain;
  std::string version;
  std::string desktopFileName;  // reverse-DNS id of the desktop entry, without ".desktop"
};

// Hands the identity to Qt. The display name stays unset: Qt would append it
// to every window title.
void AnnounceIdentity(const ApplicationIdentity& identity);
