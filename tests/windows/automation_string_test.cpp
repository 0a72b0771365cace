// SPDX-License-Identifier: Apache-2.0
// The DLLs' results are oleaut32's own strings: a VARIANT that holds one is
// cleared by the system as VBA clears it, and the count before the bytes is
// what SysStringByteLen and SysStringLen read.
#include <gtest/gtest.h>
#include <windows.h>
// after windows.h, which it needs
#include <oleauto.h>

#include <cstring>
#include <string>

#include "encoder_call.h"

namespace {

struct Result {
  const char* entry;
  char* s;
  std::string expected;
};

TEST(AutomationString, ResultsAreSystemStrings) {
  Result results[] = {
      {"TTFBarA", TTFBarA(2, "CODE 39"), "<CODE=39R>"},
      {"TTFTextA", TTFTextA(2, "CODE 39"), "CODE 39R"},
      {"TTFBarA", TTFBarA(1, ""), ""},
      {"TTFTextB", TTFTextB(1, "400638133393"), "4006381333931"},
      {"TTFBarB", TTFBarB(0, "odd length"), "odd length"},
  };
  for (Result& r : results) {
    SCOPED_TRACE(r.entry + std::string(" \"") + r.expected + "\"");
    ASSERT_NE(r.s, nullptr);
    const BSTR bstr = reinterpret_cast<BSTR>(r.s);
    ASSERT_EQ(SysStringByteLen(bstr), r.expected.size());
    EXPECT_EQ(SysStringLen(bstr), r.expected.size() / 2);
    EXPECT_EQ(std::string(r.s, r.expected.size()), r.expected);
    EXPECT_EQ(r.s[r.expected.size()], '\0');
    // The system frees it, as it frees any string a VARIANT holds.
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_BSTR;
    V_BSTR(&v) = bstr;
    EXPECT_EQ(VariantClear(&v), S_OK);
  }
}

}  // namespace
