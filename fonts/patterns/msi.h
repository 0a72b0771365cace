// SPDX-License-Identifier: Apache-2.0
// MSI Plessey in modules. Each digit is its four-bit binary value, most
// significant bit first; each bit is one bar and the space after it, 3
// modules: 1 = wide bar, narrow space ("21"), 0 = narrow bar, wide space ("12").
// MSI Plessey has no published standard; this is the binary-coded digit
// encodation of its maker, MSI Data Corporation, as scanners read it.
#pragma once

#include <array>
#include <string_view>

namespace lintok::patterns {

inline constexpr std::array<std::string_view, 10> kMsiDigits = {{
    "12121212",
    "12121221",
    "12122112",
    "12122121",
    "12211212",
    "12211221",
    "12212112",
    "12212121",
    "21121212",
    "21121221",
}};

inline constexpr std::string_view kMsiStart = "21";
inline constexpr std::string_view kMsiStop = "121";

}  // namespace lintok::patterns
