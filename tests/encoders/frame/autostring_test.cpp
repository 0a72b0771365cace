// SPDX-License-Identifier: Apache-2.0
#include "lintok/autostring.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(AutomationString, HoldsCountBytesAndTerminatingZero) {
  const char bytes[] = {'a', '\0', static_cast<char>(200), 'z'};
  char* s = SysAllocStringByteLen(bytes, 4);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(SysStringByteLen(s), 4u);
  std::uint32_t stored;
  std::memcpy(&stored, s - 4, 4);
  EXPECT_EQ(stored, 4u);
  EXPECT_EQ(std::memcmp(s, bytes, 4), 0);
  EXPECT_EQ(s[4], '\0');
  SysFreeString(s);
}

TEST(AutomationString, NullBytesGiveZeroBytesAndNullIsHarmless) {
  char* s = SysAllocStringByteLen(nullptr, 3);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(SysStringByteLen(s), 3u);
  EXPECT_EQ(std::memcmp(s, "\0\0\0\0", 4), 0);
  SysFreeString(s);

  char* empty = SysAllocStringByteLen("", 0);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(SysStringByteLen(empty), 0u);
  EXPECT_EQ(empty[0], '\0');
  SysFreeString(empty);

  EXPECT_EQ(SysStringByteLen(nullptr), 0u);
  SysFreeString(nullptr);
}

}  // namespace
