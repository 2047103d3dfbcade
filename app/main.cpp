#include "Unit1/Unit1.h"
#include "Unit2/Unit2.h"
#include "Unit3/Unit3.h"
#include "Unit4/Unit4.h"
#include "vcl/Forms.h"

int main(int argc, char** argv) {
  TApplication app(argc, argv);
  app.Initialize();
  app.CreateForm(Form1);
  app.CreateForm(Form2);
  app.CreateForm(Form3);
  app.CreateForm(Form4);
  return app.Run();
}
