// SPDX-License-Identifier: Apache-2.0
// Calls an encoder entry point and returns its result as a std::string,
// freeing the automation string; shows bytes as escapes when a test fails.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "lintok/encoders.h"

#ifdef _WIN32
#include <windows.h>
// after windows.h, which it needs
#include <oleauto.h>
#endif

namespace lintok::testing {

using EntryPoint = char*(LINTOK_CALL*)(int32_t, const char*);

// The byte count of a result, and freeing it; on Windows a result is
// oleaut32's own string, measured and freed as any caller does.
#ifdef _WIN32
inline std::uint32_t ResultLength(char* s) { return SysStringByteLen(reinterpret_cast<BSTR>(s)); }
inline void FreeResult(char* s) { SysFreeString(reinterpret_cast<BSTR>(s)); }
#else
inline std::uint32_t ResultLength(char* s) { return SysStringByteLen(s); }
inline void FreeResult(char* s) { SysFreeString(s); }
#endif

inline std::string Call(EntryPoint entry, int32_t code, const std::string& data) {
  char* s = entry(code, data.c_str());
  if (s == nullptr) return "<null>";
  std::string result(s, ResultLength(s));
  FreeResult(s);
  return result;
}

// Builds a byte string from byte values, e.g. Codes({171, 44, 66, 172}).
inline std::string Codes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

// Printable bytes as themselves, every other byte as \ddd.
inline std::string Escaped(const std::string& s) {
  std::string out;
  for (unsigned char c : s) {
    if (c >= 32 && c < 127 && c != '\\') {
      out.push_back(static_cast<char>(c));
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\%03u", c);
      out += buf;
    }
  }
  return out;
}

}  // namespace lintok::testing

// Compares byte strings and shows both as escapes when they differ.
#define EXPECT_BYTES(actual, expected) \
  EXPECT_EQ(::lintok::testing::Escaped(actual), ::lintok::testing::Escaped(expected))
