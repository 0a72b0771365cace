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
      {1, "CODE 39", "<CODE=39>", "CODE 39"},
      {2, "CODE 39", "<CODE=39R>", "CODE 39R"},
      {1, "-. $/+%", "<-.=$/+%>", "-. $/+%"},
      {2, "-. $/+%", "<-.=$/+%F>", "-. $/+%F"},
      {2, "Y4", "<Y4=>", "Y4 "},  // check value 38 is the space
      // Lower case reaches the font string as it is, counts and reads as capitals.
      {1, "abc", "<abc>", "ABC"},
      {2, "abc", "<abcX>", "ABCX"},
      // Asterisks, controls, other punctuation and high bytes are dropped.
      {1, "*A*", "<A>", "A"},
      {1,
       "A\x01"
       "b\x80\xff#",
       "<Ab>", "AB"},
      // Nothing encodable still gives a symbol.
      {1, "#&", "<>", ""},
      {2, "#&", "<0>", "0"},
      {2, "\x80\xff", "<0>", "0"},

      // Full ASCII: the text is the decoded data, bytes 32 to 127 only.
      {3, "a", "<+A>", "a"},
      {4, "a", "<+A8>", "a8"},
      {3, "A B", "<A=B>", "A B"},
      {3, "*$%+/", "</J/D/E/K/O>", "*$%+/"},
      {3, "\x01\x1a\x1b\x1f !\"#&*,:;?@[_`z{\x7f", "<$A$Z%A%E=/A/B/C/F/J/L/Z%F%J%V%K%O%W+Z%P%T>",
       " !\"#&*,:;?@[_`z{\x7f"},
      // Escapes: "\000" and byte 128 are NUL; the check is added before the text
      // is filtered.
      {3, "\\065", "<A>", "A"},
      {3, "\\000", "<%U>", ""},
      {4, "\\000", "<%UT>", "T"},
      {3, "\x80", "<%U>", ""},
      {3, "\\001\\031\\127", "<$A%E%T>", "\x7f"},
      // Escapes that do not qualify are encoded byte by byte, "\" as "%L".
      {3, "\\200", "<%L200>", "\\200"},
      {3, "\\12", "<%L12>", "\\12"},
      {3, "\\1a23", "<%L1+A23>", "\\1a23"},
      // A decoded backslash does not start another escape.
      {3, "\\092065", "<%L065>", "\\065"},
      // Escapes are decoded before the high bytes are dropped, so the 144
      // keeps "\0" and "65" apart.
      {3,
       "\\0\x90"
       "65",
       "<%L065>", "\\065"},
      {3,
       "\x81\xff"
       "A",
       "<A>", "A"},
      // The longest symbol: 96 characters and the check.
      {4, std::string(48, 'a'), "<" + Repeat("+A", 48) + "/>", std::string(48, 'a') + "/"},
  };
  for (const EncoderCase& c : cases) ExpectEncodes(c);
}

}  // namespace
}  // namespace lintok::testing
