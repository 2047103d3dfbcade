#pragma once
// The printing module (printing/PrintingApi.h), loaded at its first use.
#include <string>

struct PrintingApi;

// The module's functions; null if it cannot be loaded, with the reason in
// German in `why`.
const PrintingApi* PrintingModule(std::string* why = nullptr);

// The module's file, relative to the program's folder: the program's identity
// hands it in (see Identity.h). Before the first use.
void SetPrintingModuleFile(const std::string& file);

// The module's absolute path, for programs that lie elsewhere in the build
// tree than the program (the tests); it wins over the identity's.
void OverridePrintingModuleFile(const std::string& path);
