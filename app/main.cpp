#include "app/Identity.h"
#include "app/Windows.h"
#include "vcl/Application.h"
#include "vcl/Startup.h"

int main(int argc, char** argv) {
  if (!PrepareWindowSystem(argv[0])) return 1;
  TApplication app(argc, argv);
  app.Initialize();
  AnnounceIdentity(ProgramIdentity());
  CreateProgramWindows(app);
  return app.Run();
}
