/*
 * Sends each text through one atomic function pointer shared by all callers, so a translator can
 * be swapped while lookups run; the two helpers below keep no state.
 */
#include "vcl/core/Translate.h"

#include <atomic>

namespace {
std::atomic<TextTranslator> installed{nullptr};
}  // namespace

std::string Texts::Tr(const char* german) {
  // Null and empty texts never reach the translator.
  if (!german || !*german) return {};
  const TextTranslator translator = installed.load(std::memory_order_acquire);
  return translator ? translator(german) : std::string(german);
}

// Stops at the first NUL byte, as c_str() does.
std::string Texts::Tr(const std::string& german) { return Tr(german.c_str()); }

TextTranslator SetTextTranslator(TextTranslator translator) {
  return installed.exchange(translator, std::memory_order_acq_rel);
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const std::size_t index = std::size_t(pattern[i + 1] - '1');
      // With two arguments "%3" has index 2 and stays as written; inserted text is not scanned
      // again.
      if (index < args.size()) {
        out += *(args.begin() + index);
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

std::vector<std::string> TextLines(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    // "a\n" gives "a" and "", an empty text one empty line.
    lines.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}
