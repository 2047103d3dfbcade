#include "app/Identity.h"
#include "app/Windows.h"
#include "vcl/Application.h"

int main(int argc, char** argv) {
  TApplication app(argc, argv);
  app.Initialize();
  AnnounceIdentity(ProgramIdentity());
  CreateProgramWindows(app);
  return app.Run();
}
