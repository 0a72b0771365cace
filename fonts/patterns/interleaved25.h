// SPDX-License-Identifier: Apache-2.0
// Interleaved 2 of 5 in modules, narrow = 1 and wide = 3. A digit is five
// elements with two wide; a pair of digits is one symbol character whose bars
// are the first digit's elements and whose spaces are the second's. From
// ISO/IEC 16390:2007, its table of the digits' narrow and wide elements.
#pragma once

#include <array>
#include <string_view>

namespace lintok::patterns {

inline constexpr std::array<std::string_view, 10> kItfDigits = {{
    "11331",
    "31113",
    "13113",
    "33111",
    "11313",
    "31311",
    "13311",
    "11133",
    "31131",
    "13131",
}};

// Start: narrow bar, space, bar, space. Stop: wide bar, narrow space, narrow bar.
inline constexpr std::string_view kItfStart = "1111";
inline constexpr std::string_view kItfStop = "311";

// Ten elements, bar first: bar of the first digit, space of the second, ...
using ItfPair = std::array<char, 10>;

constexpr std::array<ItfPair, 100> MakeItfPairs() {
  std::array<ItfPair, 100> pairs{};
  for (int v = 0; v < 100; ++v) {
    for (int i = 0; i < 5; ++i) {
      pairs[v][2 * i] = kItfDigits[v / 10][i];
      pairs[v][2 * i + 1] = kItfDigits[v % 10][i];
    }
  }
  return pairs;
}

// Indexed by the pair's value 0 to 99 ("00" to "99").
inline constexpr std::array<ItfPair, 100> kItfPairs = MakeItfPairs();

}  // namespace lintok::patterns
