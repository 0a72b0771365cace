// EAN/UPC symbol characters in modules: four elements, 7 modules. Sets A and B
// begin with a space (left half), set C with a bar (right half). Set B is set C
// read backwards.
#pragma once

#include <array>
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
inline constexpr std::array<std::string_view, 10> kEanSetC = {{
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

// Guards. The normal guard begins with a bar, the centre and UPC-E end guards
// with a space.
inline constexpr std::string_view kEanNormalGuard = "111";
inline constexpr std::string_view kEanCentreGuard = "11111";
inline constexpr std::string_view kUpceEndGuard = "111111";

}  // namespace lintok::patterns
