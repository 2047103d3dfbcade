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
  // The printing module's file, relative to the program's folder (see
  // PrintingModule.h); the PDF files it writes name the program as creator.
  std::string printingModule;
};

// Hands the identity to Qt and the printing module's place to the layer. The
// display name stays unset: Qt would append it to every window title.
void AnnounceIdentity(const ApplicationIdentity& identity);
