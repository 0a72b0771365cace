// SPDX-License-Identifier: Apache-2.0
// EAN/UPC symbol characters in modules: four elements, 7 modules. Sets A and B
// begin with a space (left half), set C with a bar (right half). Set B is set C
// read backwards. From ISO/IEC 15420:2009, Table 1 (number sets A, B and C).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace lintok::patterns {

inline constexpr std::array<std::string_view, 10> kEanSetA = {{
    "3211",
    "2221",
    "2122",
    "1411",
    "1132",
    "1231",
    "1114",
    "1312",
    "1213",
    "3112",
}};
inline constexpr std::array<std::string_view, 10> kEanSetB = {{
    "1123",
    "1222",
    "2212",
    "1141",
    "2311",
    "1321",
    "4111",
    "2131",
    "3121",
    "2113",
}};
// Set C has the element widths of set A, bars and spaces exchanged: the same
// table, drawn from a bar.
inline constexpr const std::array<std::string_view, 10>& kEanSetC = kEanSetA;

constexpr bool IsReversed(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[b.size() - 1 - i]) return false;
  return true;
}
static_assert(
    [] {
      for (std::size_t d = 0; d < kEanSetB.size(); ++d)
        if (!IsReversed(kEanSetB[d], kEanSetC[d])) return false;
      return true;
    }(),
    "set B is set C read backwards");

// Guards. The normal guard begins with a bar, the centre and UPC-E end guards
// with a space.
inline constexpr std::string_view kEanNormalGuard = "111";
inline constexpr std::string_view kEanCentreGuard = "11111";
inline constexpr std::string_view kUpceEndGuard = "111111";

}  // namespace lintok::patterns
