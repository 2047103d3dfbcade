#include <gtest/gtest.h>

#include <string>

#include "vcl/core/Printable.h"

namespace {

TEST(Printable, KeepsTextAndQuotesWhatATerminalWouldObey) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"", ""},
      {"bild.png", "bild.png"},
      {"Schüler α ≤ 5 %.png", "Schüler α ≤ 5 %.png"},
      {"\U0001F600", "\U0001F600"},              // four bytes, valid
      {"\x1b]0;TITEL\a", "\\x1b]0;TITEL\\x07"},  // sets a terminal's title
      {"a\nb\tc\rd", "a\\nb\\tc\\rd"},           // one line stays one line
      {std::string("a\0b", 3), "a\\x00b"},       // a NUL inside
      {"\x7f", "\\x7f"},                         // DEL
      {"\xc2\x9b"
       "31m",
       "\\xc2\\x9b31m"},                             // C1's CSI, valid UTF-8
      {"\xc2\xa0", "\xc2\xa0"},                      // U+00A0, the first after C1
      {"\xff\xfe.png", "\\xff\\xfe.png"},            // not UTF-8 at all
      {"Sch\xfcler.png", "Sch\\xfcler.png"},         // Latin-1
      {"\xc3", "\\xc3"},                             // cut off
      {"\xc0\xaf", "\\xc0\\xaf"},                    // overlong '/'
      {"\xe0\x80\xaf", "\\xe0\\x80\\xaf"},           // overlong, three bytes
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},           // a surrogate
      {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},  // above U+10FFFF
      {"\xe2\x82", "\\xe2\\x82"},                    // a sequence cut short
      {"\xe2\x82"
       "A",
       "\\xe2\\x82A"},  // and one broken by ASCII
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.out);
    EXPECT_EQ(Printable(c.in), c.out);
  }
}

}  // namespace
