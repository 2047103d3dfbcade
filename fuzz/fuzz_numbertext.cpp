// libFuzzer target: the general and the fixed number texts against the exact
// reference, for any 80-bit pattern. A mismatch aborts with both texts.
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "NumberTextReference.h"
#include "vcl/core/NumberText.h"

namespace {

void Compare(const char* form, long double value, const std::string& got, const std::string& want) {
  if (got == want) return;
  const reference::Bits b = reference::BitsOf(value);
  std::fprintf(stderr,
               "number text mismatch, %s of %La (bits %04x %016" PRIx64
               "):\n  got  \"%s\"\n  want \"%s\"\n",
               form, value, b.signExponent, b.significand, got.c_str(), want.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  reference::FuzzInput in;
  if (!reference::DecodeFuzzInput(data, size, in)) return 0;
  SetDecimalSeparator(in.separator);
  const long double v = in.value;
  const char s = in.separator;
  Compare("general", v, GeneralText(v), reference::GeneralText(v, 15, s));
  Compare("fixed 7,5", v, FixedText(v, 7, 5), reference::FixedText(v, 7, 5, s));
  Compare("fixed 7,2", v, FixedText(v, 7, 2), reference::FixedText(v, 7, 2, s));
  Compare("fixed 5,2", v, FixedText(v, 5, 2), reference::FixedText(v, 5, 2, s));
  return 0;
}
