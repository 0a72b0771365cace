// SPDX-License-Identifier: Apache-2.0
// Code 128 symbols as value lists: the font QX128H36 draws value 0 with byte
// 174, 1-94 with 33-126, 95-102 with 166-173 and 103-106 with 161-164.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lintok::testing {

inline char FontByte(int value) {
  int byte = value == 0 ? 174 : value <= 94 ? value + 32 : value <= 102 ? value + 71 : value + 58;
  return static_cast<char>(byte);
}

// The font string of a symbol given as values: start, data, check, stop.
inline std::string Font(const std::vector<int>& values) {
  std::string s;
  for (int v : values) s.push_back(FontByte(v));
  return s;
}

// The values of a font string; nothing when a byte draws no value.
inline std::optional<std::vector<int>> ValuesOf(const std::string& font) {
  std::vector<int> values;
  for (char byte : font) {
    int value = 0;
    while (value < 107 && FontByte(value) != byte) ++value;
    if (value == 107) return std::nullopt;
    values.push_back(value);
  }
  return values;
}

}  // namespace lintok::testing
