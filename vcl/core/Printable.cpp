/*
 * Turns a byte string into text in which control characters and malformed UTF-8 show as escapes.
 * Printable walks the input and asks SequenceAt for the valid sequence at each position: length 0
 * sends one byte to Escape, otherwise the decoded code point decides between copying and escaping.
 */
#include "Printable.h"

#include <cstdint>

namespace {

// The length of the valid UTF-8 sequence at s[i] (shortest form, no surrogate,
// at most U+10FFFF), or 0.
std::size_t SequenceAt(std::string_view s, std::size_t i, std::uint32_t& code) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  std::size_t length;
  std::uint32_t min;
  if (lead < 0x80) {
    code = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, min = 0x80, code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, min = 0x800, code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, min = 0x10000, code = lead & 0x07;
  } else {
    return 0;
  }
  if (i + length > s.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  // Catches overlong forms too: E0 80 80 passes the loop but decodes to 0, below min 0x800.
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

void Escape(std::string& out, unsigned char byte) {
  static const char digits[] = "0123456789abcdef";
  out += "\\x";
  out += digits[byte >> 4];
  out += digits[byte & 0xF];
}

}  // namespace

std::string Printable(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    std::uint32_t code = 0;
    const std::size_t length = SequenceAt(s, i, code);
    if (length == 0) {
      // Advances by one byte only, so that a valid character right after a broken lead byte is
      // still found.
      Escape(out, static_cast<unsigned char>(s[i++]));
      continue;
    }
    if (code == '\t') {
      out += "\\t";
    } else if (code == '\n') {
      out += "\\n";
    } else if (code == '\r') {
      out += "\\r";
    } else if (code < 0x20 || (code >= 0x7F && code <= 0x9F)) {
      // Controls from U+0080 up take two bytes, each escaped: U+0085 becomes \xc2\x85.
      for (std::size_t k = 0; k < length; ++k) Escape(out, static_cast<unsigned char>(s[i + k]));
    } else {
      out.append(s, i, length);
    }
    i += length;
  }
  return out;
}
