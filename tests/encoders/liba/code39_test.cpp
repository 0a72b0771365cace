// SPDX-License-Identifier: Apache-2.0
// Code 3 of 9 through TTFBarA codes 1 (standard), 2 (standard with check),
// 3 (full ASCII) and 4 (full ASCII with check).
#include <string>
#include <vector>

#include "encoder_case.h"

namespace lintok::testing {
namespace {

TEST(Code39, EncodesTheTable) {
  const std::vector<EncoderCase> cases = {
      // Standard: a space is drawn by "=", the check is the sum of values modulo 43.
      {LINTOK_A_CODE39, "CODE 39", "<CODE=39>", "CODE 39"},
      {LINTOK_A_CODE39_MOD43, "CODE 39", "<CODE=39R>", "CODE 39R"},
      {LINTOK_A_CODE39, "-. $/+%", "<-.=$/+%>", "-. $/+%"},
      {LINTOK_A_CODE39_MOD43, "-. $/+%", "<-.=$/+%F>", "-. $/+%F"},
      {LINTOK_A_CODE39_MOD43, "Y4", "<Y4=>", "Y4 "},  // check value 38 is the space
      // Lower case reaches the font string as it is, counts and reads as capitals.
      {LINTOK_A_CODE39, "abc", "<abc>", "ABC"},
      {LINTOK_A_CODE39_MOD43, "abc", "<abcX>", "ABCX"},
      // Asterisks, controls, other punctuation and high bytes are dropped.
      {LINTOK_A_CODE39, "*A*", "<A>", "A"},
      {LINTOK_A_CODE39,
       "A\x01"
       "b\x80\xff#",
       "<Ab>", "AB"},
      // Nothing encodable still gives a symbol.
      {LINTOK_A_CODE39, "#&", "<>", ""},
      {LINTOK_A_CODE39_MOD43, "#&", "<0>", "0"},
      {LINTOK_A_CODE39_MOD43, "\x80\xff", "<0>", "0"},

      // Full ASCII: the text is the decoded data, bytes 32 to 127 only.
      {LINTOK_A_CODE39_FULL_ASCII, "a", "<+A>", "a"},
      {LINTOK_A_CODE39_FULL_ASCII_MOD43, "a", "<+A8>", "a8"},
      {LINTOK_A_CODE39_FULL_ASCII, "A B", "<A=B>", "A B"},
      {LINTOK_A_CODE39_FULL_ASCII, "*$%+/", "</J/D/E/K/O>", "*$%+/"},
      {LINTOK_A_CODE39_FULL_ASCII, "\x01\x1a\x1b\x1f !\"#&*,:;?@[_`z{\x7f",
       "<$A$Z%A%E=/A/B/C/F/J/L/Z%F%J%V%K%O%W+Z%P%T>", " !\"#&*,:;?@[_`z{\x7f"},
      // Escapes: "\000" and byte 128 are NUL; the check is added before the text
      // is filtered.
      {LINTOK_A_CODE39_FULL_ASCII, "\\065", "<A>", "A"},
      {LINTOK_A_CODE39_FULL_ASCII, "\\000", "<%U>", ""},
      {LINTOK_A_CODE39_FULL_ASCII_MOD43, "\\000", "<%UT>", "T"},
      {LINTOK_A_CODE39_FULL_ASCII, "\x80", "<%U>", ""},
      {LINTOK_A_CODE39_FULL_ASCII, "\\001\\031\\127", "<$A%E%T>", "\x7f"},
      // Escapes that do not qualify are encoded byte by byte, "\" as "%L".
      {LINTOK_A_CODE39_FULL_ASCII, "\\200", "<%L200>", "\\200"},
      {LINTOK_A_CODE39_FULL_ASCII, "\\12", "<%L12>", "\\12"},
      {LINTOK_A_CODE39_FULL_ASCII, "\\1a23", "<%L1+A23>", "\\1a23"},
      // A decoded backslash does not start another escape.
      {LINTOK_A_CODE39_FULL_ASCII, "\\092065", "<%L065>", "\\065"},
      // Escapes are decoded before the high bytes are dropped, so the 144
      // keeps "\0" and "65" apart.
      {LINTOK_A_CODE39_FULL_ASCII,
       "\\0\x90"
       "65",
       "<%L065>", "\\065"},
      {LINTOK_A_CODE39_FULL_ASCII,
       "\x81\xff"
       "A",
       "<A>", "A"},
      // The longest symbol: 96 characters and the check.
      {LINTOK_A_CODE39_FULL_ASCII_MOD43, std::string(48, 'a'), "<" + Repeat("+A", 48) + "/>",
       std::string(48, 'a') + "/"},
  };
  for (const EncoderCase& c : cases) ExpectEncodes(c);
}

}  // namespace
}  // namespace lintok::testing
