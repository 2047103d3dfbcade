#include "Events.h"

#include <cfenv>

#include "core/Messages.h"
#include "vcl/core/Translate.h"

namespace {
int dispatchDepth = 0;

struct DepthGuard {
  DepthGuard() { ++dispatchDepth; }
  ~DepthGuard() { --dispatchDepth; }
};

const char* FloatFaultText() {
  if (std::fetestexcept(FE_INVALID)) return Texts::Mark("Ungültige Gleitkommaoperation");
  if (std::fetestexcept(FE_DIVBYZERO)) return Texts::Mark("Gleitkommadivision durch Null");
  if (std::fetestexcept(FE_OVERFLOW)) return Texts::Mark("Gleitkommaüberlauf");
  return nullptr;
}
}  // namespace

void DispatchEvent(const TNotifyEvent& handler, TObject* sender) {
  if (!handler) return;
  if (dispatchDepth > 0) {
    // Nested: a fault belongs to the outermost handler, which ends with it.
    DepthGuard guard;
    handler(sender);
    return;
  }
  DepthGuard guard;
  std::feclearexcept(FE_ALL_EXCEPT);
  bool faulted = false;
  try {
    handler(sender);
  } catch (const std::exception& e) {
    faulted = true;
    ShowErrorBox(e.what());
  } catch (...) {
    faulted = true;
    ShowErrorBox(Texts::Tr("Unbekannter Fehler"));
  }
  // Our arithmetic does not trap; a sticky flag stands for the fault that would
  // have ended the handler. Foreign code runs under ForeignCode, so the flags
  // here are our own. One box per handler: an exception already ended it.
  if (const char* text = FloatFaultText(); text && !faulted) ShowErrorBox(Texts::Tr(text));
  std::feclearexcept(FE_ALL_EXCEPT);
}
