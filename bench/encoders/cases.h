// SPDX-License-Identifier: Apache-2.0
// Data for every symbology variant: a typical line and the longest line the
// variant encodes (up to the library's data limit).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "lintok/encoders.h"

namespace lintok::bench {

struct Case {
  const char* name;
  char library;  // 'A' or 'B'
  std::int32_t code;
  std::string typical;
  std::string longest;

  char* (*Bar() const)(std::int32_t, const char*) { return library == 'A' ? TTFBarA : TTFBarB; }
};

inline std::string Repeat(const std::string& unit, std::size_t length) {
  std::string s;
  while (s.size() < length) s += unit;
  s.resize(length);
  return s;
}

inline const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = [] {
    const std::string digits48 = Repeat("1234567890", 48), digits96 = Repeat("1234567890", 96);
    const std::string mixed48 = "ab12345cdEFGH6789012ijklMNOPqrst345678UVWXyz0123";
    return std::vector<Case>{
        {"code39", 'A', 1, "CODE 39", Repeat("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-. $/+%", 48)},
        {"code39-mod43", 'A', 2, "CODE 39",
         Repeat("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-. $/+%", 48)},
        {"code39-ascii", 'A', 3, "Code 39 ascii", Repeat("abcdefghijklmnopqrstuvwxyz", 48)},
        {"code39-ascii-mod43", 'A', 4, "Code 39 ascii", Repeat("abcdefghijklmnopqrstuvwxyz", 48)},
        {"itf", 'A', 5, "1234567890", digits48},
        {"itf-uss", 'A', 6, "1234567890", digits48},
        {"itf-opcc", 'A', 7, "1234567890", digits48},
        {"code93", 'A', 8, "TEST93", Repeat("abcdefghijklmnopqrstuvwxyz", 48)},
        {"codabar", 'A', 9, "A40156B", "A" + digits48.substr(0, 46) + "B"},
        {"clsi-codabar", 'A', 10, "A1234567890123B", "A" + digits48.substr(0, 46) + "B"},
        {"msi", 'A', 11, "1234567", digits48.substr(0, 15)},
        {"ean13", 'B', 1, "400638133393", "4006-3813-3393-1"},
        {"ean8", 'B', 2, "1234567", "1234-5670-1234-5"},
        {"upca", 'B', 3, "03600029145", "0360-0029-1452-1"},
        {"upce", 'B', 4, "0425261", "042100005264"},
        {"ean14", 'B', 5, "0123456789012", digits96},
        {"sscc", 'B', 6, "0123456789012345", digits96},
        {"code128", 'B', 7, mixed48, mixed48 + mixed48},
        {"code128a", 'B', 8, "ABC\\009DEF", Repeat("ABC\\009DEF", 96)},
        {"code128b", 'B', 9, "Code 128 B", Repeat("Code 128 B", 96)},
        {"code128c", 'B', 10, "12345678901234", digits96},
    };
  }();
  return cases;
}

// What any encoder must at least do: map each output byte through a table
// into a new automation string, and free it. `source` holds as many bytes as
// the encoder's output (FloorSource makes it from the data).
inline void Floor(const std::string& source) {
  static const auto table = [] {
    std::array<unsigned char, 256> t{};
    for (std::size_t i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(255 - i);
    return t;
  }();
  unsigned char buffer[512];
  const std::size_t n = source.size();
  for (std::size_t i = 0; i < n; ++i) buffer[i] = table[static_cast<unsigned char>(source[i])];
  char* s =
      SysAllocStringByteLen(reinterpret_cast<const char*>(buffer), static_cast<std::uint32_t>(n));
  SysFreeString(s);
}

inline std::size_t OutputLength(const Case& c, const std::string& data) {
  char* s = c.Bar()(c.code, data.c_str());
  std::size_t n = SysStringByteLen(s);
  SysFreeString(s);
  return n;
}

// The data repeated or cut to the length of the encoder's output.
inline std::string FloorSource(const Case& c, const std::string& data) {
  return Repeat(data, OutputLength(c, data));
}

}  // namespace lintok::bench
