// SPDX-License-Identifier: Apache-2.0
// Code 93 symbol characters in modules: six elements (three bars, three
// spaces), bar first, 9 modules in all. The stop pattern carries the one-module
// termination bar. From ANSI/AIM BC5-1995 (Uniform Symbology Specification
// Code 93), Table 2 (symbol character encodation).
#pragma once

#include <array>
#include <string_view>

namespace lintok::patterns {

// Indexed by symbol value: 0-9, A-Z, - . space $ / + %, then the shift
// characters ($) (%) (/) (+) as values 43 to 46.
inline constexpr std::array<std::string_view, 47> kCode93 = {{
    "131112", "111213", "111312", "111411", "121113", "121212", "121311", "111114",
    "131211", "141111", "211113", "211212", "211311", "221112", "221211", "231111",
    "112113", "112212", "112311", "122112", "132111", "111123", "111222", "111321",
    "121122", "131121", "212112", "212211", "211122", "211221", "221121", "222111",
    "112122", "112221", "122121", "123111", "121131", "311112", "311211", "321111",
    "112131", "113121", "211131", "121221", "312111", "311121", "122211",
}};

inline constexpr std::string_view kCode93Start = "111141";
inline constexpr std::string_view kCode93Stop = "1111411";

}  // namespace lintok::patterns
