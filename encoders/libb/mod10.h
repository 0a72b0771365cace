// SPDX-License-Identifier: Apache-2.0
// The modulo-10 check digit of the EAN/UPC and GS1 numbers: from the rightmost
// digit leftwards the digits weigh 3, 1, 3, 1, ...; the check digit brings the
// weighted sum to a multiple of 10 (GS1 General Specifications, 7.9).
#pragma once

#include <cstddef>

namespace lintok {

// `digits` are the characters '0' to '9'; returns the check digit as a character.
constexpr unsigned char Mod10CheckDigit(const unsigned char* digits, std::size_t n) {
  // Digit pairs from the right: the right digit of each weighs 3, the left 1.
  unsigned threes = 0, ones = 0;
  std::size_t i = n;
  for (; i >= 2; i -= 2) {
    threes += digits[i - 1] - '0';
    ones += digits[i - 2] - '0';
  }
  if (i == 1) threes += digits[0] - '0';
  const unsigned sum = 3 * threes + ones;
  return static_cast<unsigned char>('0' + (10 - sum % 10) % 10);
}

}  // namespace lintok
