#include "app/Windows.h"
#include "vcl/Application.h"
#include "vcl/Startup.h"

int main(int argc, char** argv) {
  if (!PrepareWindowSystem(argv[0])) return 1;
  TApplication app(argc, argv);
  app.Initialize();
  app.SetIcon(":/images/icon.png");
  CreateProgramWindows(app);
  return app.Run();
}
