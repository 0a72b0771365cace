// SPDX-License-Identifier: Apache-2.0
// UPC-E zero suppression. A UPC-A number without its check digit is 11 digits:
// the number system, five manufacturer digits M1-M5 and five product digits
// P1-P5. Its UPC-E form is 7 digits: the number system and six UPC-E digits
// X1-X6, where X6 says which zeros were left out. Digits are the characters
// '0' to '9'.
#pragma once

#include <array>

namespace lintok {

using UpcANumber = std::array<unsigned char, 11>;
using UpcENumber = std::array<unsigned char, 7>;

// The UPC-A number that a UPC-E form stands for.
UpcANumber ExpandUpcE(const UpcENumber& compressed);

// The UPC-E form of `number`, which must expand to exactly `number` again;
// false when the number has none (the digits left out are not all zero).
bool CompressUpcE(const UpcANumber& number, UpcENumber& compressed);

}  // namespace lintok
