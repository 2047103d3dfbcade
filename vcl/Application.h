#pragma once
// The application object: the message boxes, the locale, the windows' order and the event loop.
#include <QApplication>
#include <QFont>
#include <QImage>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Form.h"

class QObject;

class TApplication {
 public:
  // Creates the Qt application object unless one exists.
  TApplication(int& argc, char** argv);
  ~TApplication();
  // Installs the real message and error boxes, Qt's catalogue for the
  // program's language and the decimal separator of the system locale (read
  // again on a locale change).
  void Initialize();
  // The windows' icon: a picture of the program's resources. It is read while
  // the main window is built and is in place before that window first shows.
  void SetIcon(const std::string& picture);
  template <class T>
  void CreateForm(T*& form) {
    const QFont previous = DefaultFontForCreation();
    form = new T();
    QApplication::setFont(previous);
    KeepMenuFont(form, previous);
    Register(form);
  }
  // Like CreateForm, for a window hidden at start: made once the main window
  // has painted, or before the first input event if that comes sooner, so the
  // first picture does not wait for it. Windows made so keep their order.
  template <class T>
  void CreateFormAfterStart(T*& form) {
    pending_.push_back([this, &form] { CreateForm(form); });
  }
  // Makes the windows still waiting, at once.
  void CreatePendingForms();
  // The main window has painted: the waiting windows follow from the event loop.
  void MainFormPainted();
  // Shows the main window and runs the event loop until it is closed.
  int Run();
  TForm* MainForm() const { return mainForm_; }
  // F1 in a window with a HelpKeyword: shows the help for that keyword.
  std::function<void(const std::string& keyword)> OnHelp;
  // Runs once for every window, just before it is first shown: a remembered
  // place can be given to it there (TForm::MoveInside).
  std::function<void(TForm& form)> BeforeFirstShow;
  // The program file's base name, first letter unchanged, the rest lower case.
  std::string Title() const;
  // Deletes every window (tests that build the program more than once).
  void DestroyForms();

 private:
  void Register(TForm* form);  // the first becomes the main window; runs OnCreate
  void ApplyIcon();            // waits for the icon's picture and gives it to the windows
  // Controls measure their text before they get the window's font; with the
  // window's default face meanwhile, no other face is loaded for nothing.
  // Returns the font to restore.
  static QFont DefaultFontForCreation();
  // A menu bar keeps the desktop's font: windows built later would else change
  // its height, and the window's, twice while they are built.
  static void KeepMenuFont(TForm* form, const QFont& font);
  std::unique_ptr<QApplication> ownApp_;
  std::unique_ptr<QObject> pacer_;  // paints windows that input would starve
  std::vector<TForm*> forms_;
  std::vector<std::function<void()>> pending_;
  TForm* mainForm_ = nullptr;
  std::thread iconReader_;
  QImage icon_;
};

extern TApplication* Application;
