#pragma once
// The printing module (printing/PrintingApi.h), loaded at its first use.
#include <string>

struct PrintingApi;

// The module's functions; null if it cannot be loaded, with the reason in
// German in `why`.
const PrintingApi* PrintingModule(std::string* why = nullptr);

// The folder to load the module from instead of the one beside the program:
// for programs that lie elsewhere in the build tree (the tests). Before the
// first use.
void SetPrintingModuleFolder(const std::string& folder);
