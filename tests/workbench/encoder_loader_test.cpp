// SPDX-License-Identifier: Apache-2.0
// The encoder libraries loaded by name at run time, as the program loads them.
#include "core/encoder_loader.h"

#include <gtest/gtest.h>

namespace lintok::testing {
namespace {

TEST(LoadedEncoders, CallsBothLibrariesAndFreesTheirStrings) {
  LoadedEncoders encoders(LINTOK_LIBRARY_DIR);
  ASSERT_TRUE(encoders.Loaded()) << encoders.Error();
  EXPECT_EQ(encoders.TTFBarB(9, "AB"),
            "\xa2"
            "AB\xad\xa4");
  EXPECT_EQ(encoders.TTFTextB(9, "AB"), "AB");
  EXPECT_EQ(encoders.TTFBarA(0, "ABC"), "ABC") << "an unknown code returns the data";
  EXPECT_EQ(encoders.TTFTextA(1, "abc"), "ABC");
  EXPECT_EQ(encoders.TTFBarA(1, std::string(49, 'A')), "") << "too long";
  const std::string bars = encoders.TTFBarB(7, "\x80\x87");
  EXPECT_FALSE(bars.empty());
  EXPECT_EQ(bars.find('\0'), std::string::npos);
}

TEST(LoadedEncoders, MissingLibrariesAreReportedAndCallsGiveNothing) {
  LoadedEncoders encoders("/no-such-folder");
  EXPECT_FALSE(encoders.Loaded());
  EXPECT_FALSE(encoders.Error().empty());
  EXPECT_EQ(encoders.TTFBarA(1, "ABC"), "");
  EXPECT_EQ(encoders.TTFBarB(9, "ABC"), "");
}

}  // namespace
}  // namespace lintok::testing
