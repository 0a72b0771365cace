// SPDX-License-Identifier: Apache-2.0
// Interleaved 2 of 5 through TTFBarA codes 5 (no check digit), 6 (USS) and 7 (OPCC).
#include <string>
#include <vector>

#include "encoder_case.h"

namespace lintok::testing {
namespace {

TEST(Interleaved25, EncodesTheTable) {
  const std::vector<EncoderCase> cases = {
      // One font byte per digit pair between start 171 and stop 172.
      {LINTOK_A_I25, "1234", Codes({171, 44, 66, 172}), "1234"},
      {LINTOK_A_I25, "123", Codes({171, 33, 55, 172}), "0123"},  // odd count: a leading "0"
      {LINTOK_A_I25, "7", Codes({171, 39, 172}), "07"},
      {LINTOK_A_I25, "0000", Codes({171, 174, 174, 172}), "0000"},  // "00" is not the space
      {LINTOK_A_I25, "9495", Codes({171, 126, 166, 172}), "9495"},
      {LINTOK_A_I25, "9995", Codes({171, 170, 166, 172}), "9995"},
      // Every other byte is dropped.
      {LINTOK_A_I25, "12-34 x", Codes({171, 44, 66, 172}), "1234"},
      {LINTOK_A_I25,
       "\xb1"
       "1\xb2"
       "2",
       Codes({171, 44, 172}), "12"},
      Unchanged(LINTOK_A_I25, "ABC"),
      Unchanged(LINTOK_A_I25_USS, "ABC"),
      Unchanged(LINTOK_A_I25_OPCC, "ABC"),
      // USS: 3 x (odd positions from the right) + even positions.
      {LINTOK_A_I25_USS, "12345", Codes({171, 44, 66, 89, 172}), "123457"},
      {LINTOK_A_I25_USS, "7", Codes({171, 111, 172}), "79"},  // even with the check: no padding
      {LINTOK_A_I25_USS, "55", Codes({171, 37, 82, 172}), "0550"},  // sum 20: check 0
      {LINTOK_A_I25_USS, "0", Codes({171, 174, 172}), "00"},
      // OPCC: odd positions doubled, as the sum of the doubled value's digits.
      {LINTOK_A_I25_OPCC, "12345", Codes({171, 44, 66, 87, 172}), "123455"},
      {LINTOK_A_I25_OPCC, "6", Codes({171, 99, 172}), "67"},
      {LINTOK_A_I25_OPCC, "18", Codes({171, 33, 114, 172}), "0182"},
      {LINTOK_A_I25_OPCC, "0", Codes({171, 174, 172}), "00"},
      // The longest: 48 digits, the check and the padding give 25 pairs.
      {LINTOK_A_I25_USS, std::string(48, '9'),
       Codes({171, 41}) + std::string(23, '\xaa') + Codes({167, 172}),
       "0" + std::string(48, '9') + "6"},
  };
  for (const EncoderCase& c : cases) ExpectEncodes(c);
}

}  // namespace
}  // namespace lintok::testing
