/*
 * Loads a shared library at the first PrintingModule call and hands out the function table that
 * its entry point returns. The file name comes from strings the two setters fill, and the outcome,
 * failure included, is kept for the whole run. Both setters must therefore run before that first
 * call; later ones change nothing.
 */
#include "PrintingModule.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <filesystem>

#include "printing/PrintingApi.h"
#include "vcl/core/Translate.h"

namespace {

std::string& ChosenFile() {
  static std::string file;
  return file;
}

std::string& OverriddenFile() {
  static std::string file;
  return file;
}

std::string ProgramFolder() {
  char path[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path);
  // readlink adds no terminator and cuts silently, so a completely filled buffer counts as failure
  // and the current directory is used.
  if (n <= 0 || n == ssize_t(sizeof path)) return ".";
  const std::string file(path, std::size_t(n));
  return file.substr(0, file.rfind('/'));
}

struct Loaded {
  const PrintingApi* api = nullptr;
  std::string why;
};

Loaded Load() {
  const std::string& chosen = OverriddenFile().empty() ? ChosenFile() : OverriddenFile();
  if (chosen.empty())
    return {nullptr,
            Texts::Tr("Der Programmteil für Drucken und SVG ist diesem Programm nicht genannt.")};
  // An absolute name replaces the folder: "/a/bin" with "../lib/m.so" gives "/a/lib/m.so", with
  // "/b/m.so" just "/b/m.so".
  const std::string file =
      (std::filesystem::path(ProgramFolder()) / chosen).lexically_normal().string();
  // Kept to the end: the printers it makes may live as long as the program.
  void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module)
    return {nullptr,
            Fill(Texts::Tr("Der Programmteil für Drucken und SVG ließ sich nicht laden (%1)."),
                 {dlerror()})};
  using Entry = const PrintingApi* (*)();
  const auto entry = reinterpret_cast<Entry>(dlsym(module, kPrintingEntry));
  if (!entry)
    return {
        nullptr,
        Fill(Texts::Tr("Der Programmteil für Drucken und SVG „%1“ passt nicht zu dieser Fassung."),
             {file})};
  return {entry(), {}};
}

}  // namespace

const PrintingApi* PrintingModule(std::string* why) {
  static const Loaded loaded = Load();
  // On success `why` keeps whatever the caller had in it.
  if (!loaded.api && why) *why = loaded.why;
  return loaded.api;
}

void SetPrintingModuleFile(const std::string& file) { ChosenFile() = file; }
void OverridePrintingModuleFile(const std::string& path) { OverriddenFile() = path; }
