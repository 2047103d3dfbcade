/*
 * Makes and deletes the program's windows as one set, so that a run can do both again within the
 * same application object.
 */
#include "app/Windows.h"

#include "Unit1/Unit1.h"
#include "Unit2/Unit2.h"
#include "Unit3/Unit3.h"
#include "Unit4/Unit4.h"
#include "vcl/Application.h"

void CreateProgramWindows(TApplication& app, bool hiddenAfterStart) {
  app.SetIcon(":/images/icon.png");
  app.CreateForm(Form1);
  // F1 in the other windows: the handbook at the page for that window.
  app.OnHelp = [](const std::string& page) {
    if (Form1) Form1->ZeigeHandbuch(page);
  };
  if (hiddenAfterStart) {
    app.CreateFormAfterStart(Form2);
    app.CreateFormAfterStart(Form3);
    app.CreateFormAfterStart(Form4);
    return;
  }
  app.CreateForm(Form2);
  app.CreateForm(Form3);
  app.CreateForm(Form4);
}

void DestroyProgramWindows(TApplication& app) {
  // Both callbacks go first, so that neither can run while the forms are being deleted.
  app.OnHelp = nullptr;
  app.BeforeFirstShow = nullptr;
  app.DestroyForms();
  // Without this the globals would still point at deleted windows.
  Form1 = nullptr;
  Form2 = nullptr;
  Form3 = nullptr;
  Form4 = nullptr;
}
