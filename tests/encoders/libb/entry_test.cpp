// SPDX-License-Identifier: Apache-2.0
// Library B's entry points: the data length it accepts, unknown codes, and
// text calls that leave bar calls as they were.
#include <string>
#include <vector>

#include "encoder_case.h"

namespace lintok::testing {

const EntryPoints& LibraryUnderTest() {
  static const EntryPoints kLibraryB{TTFBarB, TTFTextB};
  return kLibraryB;
}

namespace {

TEST(LibraryB, DataLength) {
  const std::string longest(96, 'a');
  // 96 bytes pass the entry: unknown codes return them, Code 128 encodes them.
  EXPECT_BYTES(Call(TTFBarB, 11, longest), longest);
  EXPECT_EQ(Call(TTFBarB, LINTOK_B_CODE128_B, longest).size(), 99u);
  EXPECT_BYTES(Call(TTFTextB, LINTOK_B_CODE128_B, longest), longest);
  for (int code : {1, 4, 5, 7, 10, 11}) {
    SCOPED_TRACE(code);
    EXPECT_BYTES(Call(TTFBarB, code, longest + "a"), "");
    EXPECT_BYTES(Call(TTFTextB, code, longest + "a"), "");
    EXPECT_BYTES(Call(TTFBarB, code, ""), "");
    EXPECT_BYTES(Call(TTFTextB, code, ""), "");
  }
}

TEST(LibraryB, NullDataIsEmpty) {
  for (auto entry : {TTFBarB, TTFTextB}) {
    char* s = entry(7, nullptr);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(ResultLength(s), 0u);
    FreeResult(s);
  }
}

TEST(LibraryB, UnknownCodesReturnTheData) {
  for (int code : {0, 11, -1, 65543}) {
    SCOPED_TRACE(code);
    ExpectEncodes(Unchanged(code, "ABC"));
    ExpectEncodes(Unchanged(code, "\x01\x80\xff"));
  }
}

TEST(LibraryB, BarsAgainAfterText) {
  for (int code = 1; code <= 10; ++code) {
    SCOPED_TRACE(code);
    const std::string bars = Call(TTFBarB, code, "0425261");
    const std::string text = Call(TTFTextB, code, "0425261");
    EXPECT_NE(bars, text);
    EXPECT_BYTES(Call(TTFBarB, code, "0425261"), bars);
  }
}

}  // namespace
}  // namespace lintok::testing
