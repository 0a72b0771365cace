// SPDX-License-Identifier: Apache-2.0
// EAN-14 (code 5) and SSCC (code 6) in Code 128: FNC1, the application
// identifier and the number with its check digit, all in subset C.
#include <string>
#include <vector>

#include "code128_values.h"
#include "encoder_case.h"

namespace lintok::testing {
namespace {

constexpr int kEan14 = LINTOK_B_EAN14, kSscc = LINTOK_B_SSCC;

TEST(Gs1, EncodesTheTable) {
  const std::vector<EncoderCase> cases = {
      {kEan14, "0123456789012", Font({105, 102, 1, 1, 23, 45, 67, 89, 1, 28, 63, 106}),
       "(01)  01234567890128"},
      // Indicator 9 becomes 0.
      {kEan14, "9123456789012", Font({105, 102, 1, 1, 23, 45, 67, 89, 1, 28, 63, 106}),
       "(01)  01234567890128"},
      // Only digits count; short numbers get zeros on the right, long ones are cut.
      {kEan14, "12-34", Font({105, 102, 1, 12, 34, 0, 0, 0, 0, 2, 90, 106}),
       "(01)  12340000000002"},
      {kEan14, "A1234567890123456\xff", Font({105, 102, 1, 12, 34, 56, 78, 90, 12, 31, 74, 106}),
       "(01)  12345678901231"},
      // SSCC: extension digit 3, 16 digits of the data, check digit.
      {kSscc, "0123456789012345", Font({105, 102, 0, 30, 12, 34, 56, 78, 90, 12, 34, 53, 58, 106}),
       "(00)  301234567890123453"},
      {kSscc, "01234567890123459999",
       Font({105, 102, 0, 30, 12, 34, 56, 78, 90, 12, 34, 53, 58, 106}),
       "(00)  301234567890123453"},
      {kSscc, "7", Font({105, 102, 0, 37, 0, 0, 0, 0, 0, 0, 0, 4, 53, 106}),
       "(00)  370000000000000004"},
      // Without a digit the data comes back.
      Unchanged(kEan14, "ABC"),
      Unchanged(kSscc, "ABC"),
      Unchanged(kSscc, "\x87\x80"),
  };
  for (const EncoderCase& c : cases) ExpectEncodes(c);
}

}  // namespace
}  // namespace lintok::testing
