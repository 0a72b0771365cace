// SPDX-License-Identifier: Apache-2.0
// The rule's verdicts on data the encoders would change: mistyped retail
// numbers, wrong check digits, characters a symbology has not, zero bytes,
// lengths; and what each symbology adds itself stays allowed.
#include <gtest/gtest.h>

#include <string>

#include "check_call.h"

namespace lintok::testing {
namespace {

using namespace std::string_literals;

struct Case {
  int library;  // 0 = A, 1 = B
  int code;
  std::string data;
  bool accepted;
  std::string encoder_data_or_reason;  // accepted: the encoder's data; refused: part of the reason
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << (c.library == 0 ? "A:" : "B:") << c.code << " \"";
  for (unsigned char b : c.data) {
    if (b >= 32 && b < 127)
      *os << b;
    else
      *os << "\\x" << std::hex << int{b} << std::dec;
  }
  *os << '"';
}

class CheckCases : public ::testing::TestWithParam<Case> {};

TEST_P(CheckCases, Verdict) {
  const Case& c = GetParam();
  const CheckResult result = CheckData(c.library, c.code, c.data);
  ASSERT_EQ(result.accepted, c.accepted) << result.reason;
  if (c.accepted) {
    EXPECT_EQ(result.encoder_data, c.encoder_data_or_reason);
    EXPECT_EQ(result.reason, "");
  } else {
    EXPECT_NE(result.reason.find(c.encoder_data_or_reason), std::string::npos) << result.reason;
    EXPECT_EQ(result.encoder_data, "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Refused, CheckCases,
    ::testing::Values(
        // The letter O for a zero, a digit missing, letters, no digit.
        Case{1, 1, "4OO638133393", false, "\"O\" at position 2: EAN-13 takes the digits 0 to 9"},
        Case{1, 1, "40063813339", false,
             "EAN-13 takes 12 digits, or 13 with the check digit, "
             "and the data has 11"},
        Case{1, 1, "12AB", false, "\"A\" at position 3"},
        Case{1, 1, "ABC", false, "\"A\" at position 1"},
        Case{1, 1, "4006381333932", false,
             "the check digit at position 13 is 2, but the check digit of 400638133393 is 1"},
        Case{1, 2, "12345678", false, "check digit at position 8 is 8"},
        Case{1, 3, "036000291453", false, "check digit at position 12 is 3"},
        Case{1, 1, "400638133393 ", false, "a space at position 13"},
        // MSI Plessey's 3 to 15 digits.
        Case{0, 11, "12", false, "MSI Plessey takes 3 to 15 digits"},
        Case{0, 11, "1234567890123456", false, "the data has 16"},
        Case{0, 11, "A1B2C3", false, "\"A\" at position 1: MSI Plessey"},
        // UPC-E: a wrong check digit, a number system the encoder replaces,
        // a UPC-A number without a UPC-E form, lengths it pads or cuts.
        Case{1, 4, "01234567", false, "check digit at position 8 is 7, but"},
        Case{1, 4, "9425261", false, "the number system at position 1 is 9"},
        Case{1, 4, "12345678901", false, "has no UPC-E form"},
        Case{1, 4, "042100005265", false, "check digit at position 12 is 5"},
        Case{1, 4, "042526", false, "UPC-E takes 7 digits"},
        Case{1, 4, "ABC", false, "\"A\" at position 1"},
        // EAN-14 and SSCC: indicator 9, the extension digit, check digits, lengths.
        Case{1, 5, "9123456789012", false, "packaging indicator at position 1 is 9"},
        Case{1, 5, "01234567890127", false, "check digit at position 14 is 7"},
        Case{1, 5, "12-34", false, "\"-\" at position 3"},
        Case{1, 5, "123456789012", false, "EAN-14 takes 13 digits"},
        Case{1, 6, "300614141123456781", false, "check digit at position 18 is 1"},
        Case{1, 6, "012345678901234560", false, "extension digit at position 1 is 0"},
        Case{1, 6, "7", false, "SSCC takes 16 digits"},
        // A zero byte inside a line, empty and over-long data, unknown codes.
        Case{1, 7,
             "ORDER-1\0"s
             "42",
             false, "byte 0 (NUL) at position 8"},
        Case{0, 1, "", false, "empty"},
        Case{0, 1, std::string(49, 'A'), false, "49 bytes long; library A takes at most 48"},
        Case{1, 7, std::string(97, 'A'), false, "library B takes at most 96"},
        Case{0, 12, "ABC", false, "library A has no symbology 12"},
        Case{2, 1, "ABC", false, "no library 2"},
        // Code 3 of 9 without full ASCII drops what it has not.
        Case{0, 1, "*A*", false, "\"*\" at position 1"},
        Case{0, 2, "a_b", false, "\"_\" at position 2"},
        Case{0, 3, "A\xe9", false, "byte 233 at position 2: Extended Code 3 of 9"},
        Case{0, 8, "\x81", false, "byte 129 at position 1: Code 93"},
        // Interleaved 2 of 5 would put a 0 in front; digits only.
        Case{0, 5, "123", false, "an even number of digits"},
        Case{0, 6, "1234", false, "an odd number of digits"},
        Case{0, 5, "12-34", false, "\"-\" at position 3"},
        // Codabar: a letter where the encoder would end the data.
        Case{0, 9, "1B2", false, "\"B\" at position 2"},
        Case{0, 9, "12B34", false, "\"B\" at position 3"},
        Case{0, 9, "AB12", false, "\"B\" at position 2"},
        Case{0, 9, "A", false, "Codabar needs a data character"},
        Case{0, 10, "1234", false, "CLSI Codabar takes 13 digits"},
        Case{0, 10, "123-4567890123", false, "\"-\" at position 4"},
        // Code 128: skipped bytes, and FNC3 where subset C has none.
        Case{1, 7, "AB\xc8", false, "byte 200 at position 3: Code 128"},
        Case{1, 10,
             "12\x81"
             "34",
             false, "byte 129 (FNC3) at position 3 stands where subset C"},
        Case{1, 7, "123456\x82", false, "byte 130 (FNC2) at position 7"},
        Case{1, 8, "\\065\xf0", false, "byte 240 at position 5"}));

INSTANTIATE_TEST_SUITE_P(
    Accepted, CheckCases,
    ::testing::Values(
        Case{1, 1, "400638133393", true, "400638133393"},
        Case{1, 1, "4006381333931", true, "400638133393"},  // with its right check digit
        Case{1, 2, "12345670", true, "1234567"}, Case{1, 3, "036000291452", true, "03600029145"},
        Case{1, 4, "0425261", true, "0425261"},
        Case{1, 4, "01234565", true, "0123456"},  // the UPC-E form with its check digit
        Case{1, 4, "042100005264", true, "04210000526"},
        Case{1, 4, "04210000526", true, "04210000526"},
        Case{1, 5, "0123456789012", true, "0123456789012"},
        Case{1, 5, "01234567890128", true, "0123456789012"},
        Case{1, 6, "0123456789012345", true, "0123456789012345"},
        Case{1, 6, "30123456789012345", true, "0123456789012345"},
        Case{1, 6, "300614141123456782", true, "0061414112345678"},
        Case{0, 11, "1234567", true, "1234567"},
        Case{0, 1, "abc", true, "abc"},  // Code 3 of 9 draws lower case as capitals
        Case{0, 2, "CODE 39", true, "CODE 39"},
        Case{0, 3, "a\\065\x80\x7f", true, "a\\065\x80\x7f"}, Case{0, 5, "1234", true, "1234"},
        Case{0, 6, "12345", true, "12345"}, Case{0, 9, "A40156B", true, "A40156B"},
        Case{0, 9, "d5", true, "d5"}, Case{0, 9, "12-34", true, "12-34"},
        Case{0, 10, "c1234567890123d", true, "c1234567890123d"},
        Case{1, 7, "ab12345cd", true, "ab12345cd"},
        Case{1, 7,
             "\x87"
             "0109501101530003"
             "\x87"
             "10ABC",
             true,
             "\x87"
             "0109501101530003"
             "\x87"
             "10ABC"},
        Case{1, 10, "123", true, "123"},  // the odd digit goes in B
        Case{1, 9,
             "a\x83\x01"
             "b",
             true,
             "a\x83\x01"
             "b"},
        Case{1, 10,
             "12\x84"
             "34",
             true,
             "12\x84"
             "34"}));  // CODE C where C is in force

}  // namespace
}  // namespace lintok::testing
