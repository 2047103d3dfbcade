#include "vcl/core/Translate.h"

#include <atomic>

namespace {
std::atomic<TextTranslator> installed{nullptr};
}  // namespace

std::string Tr(const char* german) {
  if (!german || !*german) return {};
  const TextTranslator translator = installed.load(std::memory_order_acquire);
  return translator ? translator(german) : std::string(german);
}

std::string Tr(const std::string& german) { return Tr(german.c_str()); }

TextTranslator SetTextTranslator(TextTranslator translator) {
  return installed.exchange(translator, std::memory_order_acq_rel);
}
