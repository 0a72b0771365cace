// Interleaved 2 of 5 through TTFBarA codes 5 (no check digit), 6 (USS) and 7 (OPCC).
#include <string>
#include <vector>

#include "encoder_case.h"

namespace lintok::testing {
namespace {

TEST(Interleaved25, EncodesTheTable) {
  const std::vector<EncoderCase> cases = {
      // One font byte per digit pair between start 171 and stop 172.
      {5, "1234", Codes({171, 44, 66, 172}), "1234"},
      {5, "123", Codes({171, 33, 55, 172}), "0123"},  // odd count: a leading "0"
      {5, "7", Codes({171, 39, 172}), "07"},
      {5, "0000", Codes({171, 174, 174, 172}), "0000"},  // "00" is not the space
      {5, "9495", Codes({171, 126, 166, 172}), "9495"},
      {5, "9995", Codes({171, 170, 166, 172}), "9995"},
      // Every other byte is dropped.
      {5, "12-34 x", Codes({171, 44, 66, 172}), "1234"},
      {5,
       "\xb1"
       "1\xb2"
       "2",
       Codes({171, 44, 172}), "12"},
      Unchanged(5, "ABC"),
      Unchanged(6, "ABC"),
      Unchanged(7, "ABC"),
      // USS: 3 x (odd positions from the right) + even positions.
      {6, "12345", Codes({171, 44, 66, 89, 172}), "123457"},
      {6, "7", Codes({171, 111, 172}), "79"},        // even with the check: no padding
      {6, "55", Codes({171, 37, 82, 172}), "0550"},  // sum 20: check 0
      {6, "0", Codes({171, 174, 172}), "00"},
      // OPCC: odd positions doubled, as the sum of the doubled value's digits.
      {7, "12345", Codes({171, 44, 66, 87, 172}), "123455"},
      {7, "6", Codes({171, 99, 172}), "67"},
      {7, "18", Codes({171, 33, 114, 172}), "0182"},
      {7, "0", Codes({171, 174, 172}), "00"},
      // The longest: 48 digits, the check and the padding give 25 pairs.
      {6, std::string(48, '9'), Codes({171, 41}) + std::string(23, '\xaa') + Codes({167, 172}),
       "0" + std::string(48, '9') + "6"},
  };
  for (const EncoderCase& c : cases) ExpectEncodes(c);
}

}  // namespace
}  // namespace lintok::testing
