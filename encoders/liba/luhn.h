// SPDX-License-Identifier: Apache-2.0
// The modulo 10 check digit shared by MSI Plessey and the OPCC variant of
// Interleaved 2 of 5: counted from the right, every digit at an odd position is
// doubled and counts with the sum of its two digits, the others count as they are.
#pragma once

#include "frame/bytes.h"

namespace lintok {

// Digit d doubled, as the sum of the doubled value's digits.
inline constexpr int kDoubledDigitSum[10] = {0, 2, 4, 6, 8, 1, 3, 5, 7, 9};

// `digits` holds only "0" to "9". Taken in pairs from the right: the right
// digit of each is doubled, the left one counts as it is.
constexpr int LuhnCheckDigit(Bytes digits) {
  int doubled = 0;
  int plain = 0;
  std::size_t i = digits.size();
  for (; i >= 2; i -= 2) {
    doubled += kDoubledDigitSum[digits[i - 1] - '0'];
    plain += digits[i - 2] - '0';
  }
  if (i == 1) doubled += kDoubledDigitSum[digits[0] - '0'];
  return (10 - (doubled + plain) % 10) % 10;
}

}  // namespace lintok
