// SPDX-License-Identifier: Apache-2.0
// Code 128 through TTFBarB codes 7 (automatic start), 8, 9 and 10 (start in
// A, B, C). Rows give the symbol as values: start, data, check, stop.
#include <string>
#include <vector>

#include "code128_values.h"
#include "encoder_case.h"

namespace lintok::testing {
namespace {

constexpr int kAuto = LINTOK_B_CODE128_AUTO, kStartA = LINTOK_B_CODE128_A,
              kStartB = LINTOK_B_CODE128_B, kStartC = LINTOK_B_CODE128_C;

// Special data bytes.
constexpr int kNul = LINTOK_128_NUL, kFnc3 = LINTOK_128_FNC3, kFnc2 = LINTOK_128_FNC2,
              kShift = LINTOK_128_SHIFT, kCodeC = LINTOK_128_CODE_C, kCodeB = LINTOK_128_CODE_B,
              kCodeA = LINTOK_128_CODE_A, kFnc1 = LINTOK_128_FNC1;

struct Code128Case {
  int code;
  std::string data;
  std::vector<int> values;
  std::string text;
};

void ExpectSymbols(const std::vector<Code128Case>& cases) {
  for (const Code128Case& c : cases) ExpectEncodes({c.code, c.data, Font(c.values), c.text});
}

TEST(Code128, FontBytesOfValues) {
  EXPECT_BYTES(Call(TTFBarB, kStartB, "AB"), Codes({162, 65, 66, 173, 164}));
  EXPECT_BYTES(Call(TTFBarB, kAuto, "12345678"), Codes({163, 44, 66, 88, 110, 79, 164}));
  // Check value 0 is drawn by byte 174.
  EXPECT_BYTES(Call(TTFBarB, kStartB, Data({"a", kShift, 1, "b"})),
               Codes({162, 97, 169, 97, 98, 174, 164}));
  // FNC1 (102) and START A (103) are the ends of the two upper ranges.
  EXPECT_BYTES(Call(TTFBarB, kStartA, Data({kFnc1})), Codes({161, 173, 173, 164}));
}

TEST(Code128, AutomaticStart) {
  ExpectSymbols({
      {kAuto, "12345678", {105, 12, 34, 56, 78, 47, 106}, "12345678"},
      {kAuto, "123456", {105, 12, 34, 56, 44, 106}, "123456"},
      // Four leading digits are not enough for C.
      {kAuto, "1234", {104, 17, 18, 19, 20, 88, 106}, "1234"},
      // The first control character or byte above "Z" decides.
      {kAuto, Data({"1234", 1}), {103, 17, 18, 19, 20, 65, 0, 106}, "1234"},
      {kAuto, Data({"A", 1}), {103, 33, 65, 60, 106}, "A"},
      {kAuto, "AZ", {104, 33, 58, 47, 106}, "AZ"},
      {kAuto, "ab12345cd", {104, 65, 66, 17, 99, 23, 45, 100, 67, 68, 97, 106}, "ab12345cd"},
      // Bytes 136 to 255 count as above "Z" and are then skipped.
      {kAuto, Data({200, "A"}), {104, 33, 34, 106}, "A"},
      {kAuto, Data({"A", 1, kNul, 255, "b"}), {103, 33, 65, 64, 100, 66, 55, 106}, "Ab"},
      // Escapes stay as they are: the backslash is a character above "Z".
      {kAuto, "A\\009", {104, 33, 60, 16, 16, 25, 82, 106}, "A\\009"},
      {kAuto,
       "ab12345cdEFGH6789012ijklMNOPqrst345678UVWXyz0123",
       {104, 65, 66,  17, 99, 23, 45, 100, 67, 68, 37, 38, 39, 40, 22, 99, 78,
        90,  12, 100, 73, 74, 75, 76, 45,  46, 47, 48, 81, 82, 83, 84, 99, 34,
        56,  78, 100, 53, 54, 55, 56, 89,  90, 16, 17, 18, 19, 58, 106},
       "ab12345cdEFGH6789012ijklMNOPqrst345678UVWXyz0123"},
  });
}

TEST(Code128, DigitRuns) {
  ExpectSymbols({
      // In A or B, runs of five or more go to C, an odd first digit staying behind.
      {kStartA, "1234", {103, 17, 18, 19, 20, 87, 106}, "1234"},
      {kStartA, "123456", {103, 99, 12, 34, 56, 37, 106}, "123456"},
      {kStartB, "x1234567y", {104, 88, 17, 99, 23, 45, 67, 100, 89, 79, 106}, "x1234567y"},
      // In C an odd run ends with its last digit in B, and B stays.
      {kAuto, "12345", {105, 12, 34, 100, 21, 54, 106}, "12345"},
      {kStartC, "123", {105, 12, 100, 19, 65, 106}, "123"},
      {kAuto, Data({"12345", 1}), {105, 12, 34, 100, 21, 101, 65, 22, 106}, "12345"},
      {kStartC, Data({"1", kFnc1, "2"}), {105, 100, 17, 102, 18, 102, 106}, "12"},
  });
}

TEST(Code128, CharactersOutsideTheSubset) {
  ExpectSymbols({
      {kStartB, "AB", {104, 33, 34, 102, 106}, "AB"},
      {kStartA, "a", {103, 100, 65, 24, 106}, "a"},
      {kStartC, "A", {105, 100, 33, 65, 106}, "A"},
      {kStartC, Data({1}), {105, 101, 65, 27, 106}, ""},
      // NUL (byte 128) lives in A.
      {kStartB, Data({kNul}), {104, 101, 64, 24, 106}, ""},
      {kStartC, Data({"12", kNul}), {105, 12, 101, 64, 99, 106}, "12"},
  });
}

TEST(Code128, FunctionAndSubsetCodes) {
  ExpectSymbols({
      {kStartA, Data({kFnc3, kFnc2, kCodeA, kFnc1}), {103, 96, 97, 101, 102, 74, 106}, ""},
      // 133 is CODE B in A but FNC4 in B; 134 is FNC4 in A but CODE A in B.
      {kStartA, Data({kCodeB, "a"}), {103, 100, 65, 24, 106}, "a"},
      {kStartB, Data({kCodeB, "a"}), {104, 100, 65, 25, 106}, "a"},
      {kStartB, Data({kCodeA, 1}), {104, 101, 65, 26, 106}, ""},
      {kStartB, Data({kCodeC, "12"}), {104, 99, 12, 21, 106}, "12"},
      // In C, FNC3, FNC2, SHIFT and CODE C are skipped; CODE A, CODE B and FNC1 count.
      {kStartC, Data({kFnc3, kFnc2, kShift, kCodeC, "12"}), {105, 12, 14, 106}, "12"},
      {kStartC, Data({kFnc1, "0101"}), {105, 102, 1, 1, 6, 106}, "0101"},
      {kStartC, Data({kCodeA, "a"}), {105, 101, 100, 65, 86, 106}, "a"},
  });
}

TEST(Code128, Shift) {
  ExpectSymbols({
      // A SHIFT is kept only before a character of the other subset.
      {kStartB, Data({"a", kShift, 1, "b"}), {104, 65, 98, 65, 66, 0, 106}, "ab"},
      {kStartA, Data({"A", kShift, "bc"}), {103, 33, 98, 66, 100, 67, 29, 106}, "Abc"},
      {kStartA, Data({kShift, "a", 1}), {103, 98, 65, 65, 11, 106}, "a"},
      {kStartB, Data({kShift, kNul}), {104, 98, 64, 21, 106}, ""},
      {kStartB, Data({kShift, "x"}), {104, 88, 89, 106}, "x"},
      {kStartB, Data({kShift, "1"}), {104, 17, 18, 106}, "1"},
      {kStartB, Data({kShift, kCodeC}), {104, 99, 100, 106}, ""},
      // A second SHIFT and skipped bytes leave a pending SHIFT as it is.
      {kStartB, Data({kShift, kShift, 1}), {104, 98, 65, 23, 106}, ""},
      {kStartB, Data({kShift, 255, 1}), {104, 98, 65, 23, 106}, ""},
      // A SHIFT pending at the end stays.
      {kStartB, Data({"a", kShift}), {104, 65, 98, 56, 106}, "a"},
  });
}

TEST(Code128, EscapesInFixedStarts) {
  ExpectSymbols({
      {kStartA, "A\\009B", {103, 33, 73, 34, 75, 106}, "AB"},
      {kStartA, "\\000", {103, 64, 64, 106}, ""},
      // Escapes are decoded before digit runs are counted.
      {kStartC, "\\0491", {105, 11, 13, 106}, "11"},
      // Values of 128 and more, and short escapes, stay as they are.
      {kStartB, "\\128", {104, 60, 17, 18, 24, 39, 106}, "\\128"},
      {kStartB, "\\12", {104, 60, 17, 18, 46, 106}, "\\12"},
      // A decoded backslash does not start another escape.
      {kStartB, "\\092065", {104, 60, 16, 22, 21, 37, 106}, "\\065"},
  });
}

TEST(Code128, LongestData) {
  // 96 bytes that each change the subset, so each costs two values.
  std::string data;
  std::vector<int> values = {105};
  int sum = 105;
  for (int i = 0; i < 48; ++i) {
    data += Data({"a", 1});
    for (int v : {100, 65, 101, 65}) {
      values.push_back(v);
      sum += v * static_cast<int>(values.size() - 1);
    }
  }
  values.push_back(sum % 103);
  values.push_back(106);
  ExpectEncodes({kStartC, data, Font(values), std::string(48, 'a')});
}

}  // namespace
}  // namespace lintok::testing
