// SPDX-License-Identifier: Apache-2.0
// MSI Plessey through TTFBarA code 11: 3 to 15 digits and one check digit.
#include <string>
#include <vector>

#include "encoder_case.h"

namespace lintok::testing {
namespace {

TEST(Msi, EncodesTheTable) {
  const std::vector<EncoderCase> cases = {
      {LINTOK_A_MSI, "1234567", "<12345674>", "12345674"},
      {LINTOK_A_MSI, "000", "<0000>", "0000"},
      {LINTOK_A_MSI, "555", "<5553>", "5553"},
      {LINTOK_A_MSI, "A1B2C3", "<1230>", "1230"},  // sum 10: check 0
      {LINTOK_A_MSI, "1-2-3", "<1230>", "1230"},
      {LINTOK_A_MSI, "123456789012345", "<1234567890123452>", "1234567890123452"},
      Unchanged(LINTOK_A_MSI, "12"),
      Unchanged(LINTOK_A_MSI, "55"),
      Unchanged(LINTOK_A_MSI, "1234567890123456"),
      Unchanged(LINTOK_A_MSI, "ABC"),
      Unchanged(LINTOK_A_MSI, "1a2"),
  };
  for (const EncoderCase& c : cases) ExpectEncodes(c);
}

}  // namespace
}  // namespace lintok::testing
