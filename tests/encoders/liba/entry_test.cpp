// SPDX-License-Identifier: Apache-2.0
// What TTFBarA and TTFTextA do before and around the encoders: the length
// check, unknown codes, and where the data ends.
#include <cstdint>
#include <limits>
#include <string>

#include "encoder_case.h"

namespace lintok::testing {

const EntryPoints& LibraryUnderTest() {
  static const EntryPoints kLibraryA{TTFBarA, TTFTextA};
  return kLibraryA;
}

namespace {

constexpr EntryPoint kEntries[] = {TTFBarA, TTFTextA};

TEST(EntryA, EncodesOneTo48Bytes) {
  ExpectEncodes({1, "A", "<A>", "A"});
  ExpectEncodes({1, std::string(48, 'A'), "<" + std::string(48, 'A') + ">", std::string(48, 'A')});
  ExpectEncodes({0, std::string(48, '\xff'), std::string(48, '\xff'), std::string(48, '\xff')});
}

TEST(EntryA, RefusesEmptyAndOverlongDataWithTheEmptyString) {
  for (std::int32_t code : {0, 1, 3, 5, 8, 9, 11, 12}) {
    SCOPED_TRACE("code " + std::to_string(code));
    for (EntryPoint entry : kEntries) {
      EXPECT_BYTES(Call(entry, code, ""), "");
      EXPECT_BYTES(Call(entry, code, std::string(49, '1')), "");
      EXPECT_BYTES(Call(entry, code, std::string(48, '\x80') + "1"), "");
      EXPECT_BYTES(Call(entry, code, std::string(300, 'a')), "");
    }
  }
}

TEST(EntryA, NullDataGivesTheEmptyString) {
  for (std::int32_t code : {0, 1, 8}) {
    for (EntryPoint entry : kEntries) {
      char* s = entry(code, nullptr);
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(ResultLength(s), 0u);
      FreeResult(s);
    }
  }
}

TEST(EntryA, UnknownCodesReturnTheDataUnchanged) {
  // 65537 is 1 in its low 16 bits: the whole 32-bit code counts.
  for (std::int32_t code : {0, 12, -1, 65537, std::numeric_limits<std::int32_t>::min(),
                            std::numeric_limits<std::int32_t>::max()}) {
    SCOPED_TRACE("code " + std::to_string(code));
    ExpectEncodes(Unchanged(code, "CODE 39 \\000 \x80\xff\x01"));
  }
}

TEST(EntryA, OnlyAZeroByteEndsTheData) {
  ExpectEncodes(Unchanged(0,
                          "A\x80\xff\x01"
                          "B"));
  ExpectEncodes({1, std::string(47, '\xff') + "Z", "<Z>", "Z"});
  ExpectEncodes({1, std::string("AB\0CD", 5), "<AB>", "AB"});
  // Bytes after the zero do not count towards the 48.
  ExpectEncodes({1, std::string(48, 'A') + '\0' + "BCD", "<" + std::string(48, 'A') + ">",
                 std::string(48, 'A')});
}

TEST(EntryA, TextCallLeavesTheNextBarCallDrawingBars) {
  EXPECT_BYTES(Call(TTFTextA, LINTOK_A_CODE39_MOD43, "CODE 39"), "CODE 39R");
  EXPECT_BYTES(Call(TTFBarA, LINTOK_A_CODE39_MOD43, "CODE 39"), "<CODE=39R>");
  EXPECT_BYTES(Call(TTFTextA, LINTOK_A_CODE93, "TEST93"), "TEST93");
  EXPECT_BYTES(Call(TTFBarA, LINTOK_A_CODE93, "TEST93"), "{TEST93f6}");
}

}  // namespace
}  // namespace lintok::testing
