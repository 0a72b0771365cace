// SPDX-License-Identifier: Apache-2.0
// EAN-13, EAN-8, UPC-A and UPC-E through TTFBarB codes 1 to 4.
#include <string>
#include <vector>

#include "encoder_case.h"

namespace lintok::testing {
namespace {

constexpr int kEan13 = LINTOK_B_EAN13, kEan8 = LINTOK_B_EAN8, kUpcA = LINTOK_B_UPCA,
              kUpcE = LINTOK_B_UPCE;

TEST(EanUpc, EncodesTheTable) {
  const std::vector<EncoderCase> cases = {
      // EAN-13: first digit printed left ("!"-"*"), left half in the sets of
      // its parity row (4: ABAABB), right half in set C.
      {kEan13, "400638133393", "%{+51.=6|BBBHB@}", "4006381333931"},
      // Short data is padded with zeros on the right; parity row 1 is AABABB.
      {kEan13, "123", "\"{-.5+55|??????}", "1230000000000"},
      {kEan13, "4006381333939999", "%{+51.=6|BBBHB@}", "4006381333931"},
      // EAN-8: four digits in set A, four in set C.
      {kEan8, "1234567", "{,-./|DEF?}", "12345670"},
      {kEan8, "12-34 56", "{,-./|DE?@}", "12345601"},
      {kEan8, "1234567890123456", "{,-./|DEF?}", "12345670"},
      // UPC-A: small number system, its bars ("I"-"R"), the check digit's bars
      // ("S"-"\") and the small check digit ("g"-"p"); a 12th digit is recomputed.
      {kUpcA, "03600029145", "]{I.1+++|AH@CDU}i", "036000291452"},
      {kUpcA, "036000291459", "]{I.1+++|AH@CDU}i", "036000291452"},
      // UPC-E: six digits in the sets of the check digit's row (4: BABBAA).
      {kUpcE, "0425261", "]{9-:71,~k", "042526100004"},
      {kUpcE, "9425261", "]{9-:71,~k", "042526100004"},
      {kUpcE, "042100005264", "]{9-:71,~k", "042526100004"},
      {kUpcE, "342100005264", "]{9-:71,~k", "042526100004"},
      // Number system 1 takes the complementary sets (1: BBABAA becomes AABABB).
      {kUpcE, "1425261", "^{/-:-;6~h", "142526100001"},
      // 8 to 10 digits are a UPC-A number padded to 11: 04210000000 is 0420001.
      {kUpcE, "04210000", "]{9-+5+6~p", "042000100009"},
      // UPC-E reads data without digits as 0000000 (parity row 0: BBBAAA).
      {kUpcE, "ABC", "]{555+++~g", "000000000000"},
      {kUpcE, "2", "]{555+++~g", "000000000000"},
      // Without a digit, codes 1 to 3 return the data.
      Unchanged(kEan13, "ABC"),
      Unchanged(kEan8, "-"),
      Unchanged(kUpcA, "\x80\xff"),
      // 17 bytes or more are refused, digits or not.
      {kEan8, "12345678901234567", "", ""},
      {kEan13, "ABCDEFGHIJKLMNOPQ", "", ""},
      {kUpcE, std::string(96, '1'), "", ""},
  };
  for (const EncoderCase& c : cases) ExpectEncodes(c);
}

// The four ways of leaving zeros out of a UPC-A number, and numbers whose
// left-out digits are not all zero, which have no UPC-E form.
TEST(EanUpc, UpcECompression) {
  struct Row {
    std::string number;
    std::string text;  // empty: no UPC-E form, the data comes back
  };
  const std::vector<Row> rows = {
      // Manufacturer x0000-x2000: product digits P1 P2 must be zero.
      {"04210000526", "042526100004"},
      {"14210000526", "142526100001"},
      {"00000000999", "000999000007"},
      {"04210010526", ""},
      {"04210001526", ""},
      // x300-x900: P1-P3 zero.
      {"01230000045", "012345300001"},
      {"01230000145", ""},
      // xx10-xx90: P1-P4 zero.
      {"01234000005", "012345400003"},
      {"01234000015", ""},
      // Otherwise P1-P4 zero and P5 from 5 to 9.
      {"01234500005", "012345500008"},
      {"11234500009", "112345900003"},
      {"01234500004", ""},
      {"01234500015", ""},
      {"01234510005", ""},
  };
  for (const Row& r : rows) {
    const std::string expected = r.text.empty() ? r.number : r.text;
    SCOPED_TRACE(r.number);
    EXPECT_BYTES(Call(TTFTextB, kUpcE, r.number), expected);
    if (r.text.empty()) {
      EXPECT_BYTES(Call(TTFBarB, kUpcE, r.number), r.number);
    }
  }
}

}  // namespace
}  // namespace lintok::testing
