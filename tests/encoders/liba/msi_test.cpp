// MSI Plessey through TTFBarA code 11: 3 to 15 digits and one check digit.
#include <string>
#include <vector>

#include "encoder_case.h"

namespace lintok::testing {
namespace {

TEST(Msi, EncodesTheTable) {
  const std::vector<EncoderCase> cases = {
      {11, "1234567", "<12345674>", "12345674"},
      {11, "000", "<0000>", "0000"},
      {11, "555", "<5553>", "5553"},
      {11, "A1B2C3", "<1230>", "1230"},  // sum 10: check 0
      {11, "1-2-3", "<1230>", "1230"},
      {11, "123456789012345", "<1234567890123452>", "1234567890123452"},
      Unchanged(11, "12"),
      Unchanged(11, "55"),
      Unchanged(11, "1234567890123456"),
      Unchanged(11, "ABC"),
      Unchanged(11, "1a2"),
  };
  for (const EncoderCase& c : cases) ExpectEncodes(c);
}

}  // namespace
}  // namespace lintok::testing
