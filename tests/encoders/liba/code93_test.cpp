// SPDX-License-Identifier: Apache-2.0
// Code 93 through TTFBarA code 8: full ASCII with the check characters C and K.
#include <string>
#include <vector>

#include "encoder_case.h"

namespace lintok::testing {
namespace {

TEST(Code93, EncodesTheTable) {
  const std::vector<EncoderCase> cases = {
      {LINTOK_A_CODE93, "TEST93", "{TEST93f6}", "TEST93"},
      {LINTOK_A_CODE93, "a", "{kA8P}", "a"},  // shift (+) is "k"
      // The characters "$%+/" are symbols of their own, not shifts.
      {LINTOK_A_CODE93, "$%+/", "{dgfeSU}", "$%+/"},
      {LINTOK_A_CODE93, "A B-.", "{AcBabFL}", "A B-."},
      // One byte of each range of the full ASCII table; the text keeps 32 to 127.
      {LINTOK_A_CODE93, "\x01\x1a\x1b\x1f !\"#&*,:;?@[_`z{\x7f",
       "{hAhZiAiEcjAjBjCjFjJjLjZiFiJiViKiOiWkZiPiTQk}", " !\"#&*,:;?@[_`z{\x7f"},
      {LINTOK_A_CODE93, "A\\001B", "{AhABC4}", "AB"},
      // NUL, as the escape or as byte 128: the symbols (%)U, no text.
      {LINTOK_A_CODE93, "\\000", "{iUOS}", ""},
      {LINTOK_A_CODE93, "\x80", "{iUOS}", ""},
      // Escapes that do not qualify are encoded byte by byte, "\" as (%)L.
      {LINTOK_A_CODE93, "\\12", "{iL128b}", "\\12"},
      {LINTOK_A_CODE93, "\\200", "{iL200ST}", "\\200"},
      {LINTOK_A_CODE93, "\\092065", "{iL065dD}", "\\065"},
      // High bytes are dropped before the escapes are decoded, so "\0", 144,
      // "65" becomes the escape "\065".
      {LINTOK_A_CODE93,
       "\\0\x90"
       "65",
       "{AAU}", "A"},
      {LINTOK_A_CODE93, "Z\x80\xc8", "{ZiUZc}", "Z"},
      Unchanged(LINTOK_A_CODE93, "\x81\xff"),
      // Longer than the weight cycles of 20 (C) and 15 (K).
      {LINTOK_A_CODE93, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ",
       "{0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZCQ}", "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
      // The longest symbol: 96 data symbols, C and K.
      {LINTOK_A_CODE93, std::string(48, 'a'), "{" + Repeat("kA", 48) + "d0}", std::string(48, 'a')},
  };
  for (const EncoderCase& c : cases) ExpectEncodes(c);
}

}  // namespace
}  // namespace lintok::testing
