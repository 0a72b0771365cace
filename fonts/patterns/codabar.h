// SPDX-License-Identifier: Apache-2.0
// Codabar symbol characters in modules: seven elements (four bars, three
// spaces), bar first, narrow = 1 and wide = 3. A to D are the start/stop
// characters. From EN 798:1995 (also ANSI/AIM BC3-1995), its table of the
// symbol characters' bar and space patterns.
#pragma once

#include <array>
#include <string_view>

namespace lintok::patterns {

struct CodabarPattern {
  char symbol;
  std::string_view modules;
};

inline constexpr std::array<CodabarPattern, 20> kCodabar = {{
    {'0', "1111133"}, {'1', "1111331"}, {'2', "1113113"}, {'3', "3311111"}, {'4', "1131131"},
    {'5', "3111131"}, {'6', "1311113"}, {'7', "1311311"}, {'8', "1331111"}, {'9', "3113111"},
    {'-', "1113311"}, {'$', "1133111"}, {':', "3111313"}, {'/', "3131113"}, {'.', "3131311"},
    {'+', "1131313"}, {'A', "1133131"}, {'B', "1313113"}, {'C', "1113133"}, {'D', "1113331"},
}};

// The narrow space between two symbol characters, in modules.
inline constexpr int kCodabarGap = 1;

}  // namespace lintok::patterns
