// The modulo 10 check digit shared by MSI Plessey and the OPCC variant of
// Interleaved 2 of 5: counted from the right, every digit at an odd position is
// doubled and counts with the sum of its two digits, the others count as they are.
#pragma once

#include "bytes.h"

namespace lintok {

// Digit d doubled, as the sum of the doubled value's digits.
inline constexpr int kDoubledDigitSum[10] = {0, 2, 4, 6, 8, 1, 3, 5, 7, 9};

// `digits` holds only "0" to "9".
constexpr int LuhnCheckDigit(Bytes digits) {
  int sum = 0;
  bool doubled = true;  // the rightmost digit is at position 1
  for (std::size_t i = digits.size(); i-- > 0;) {
    int d = digits[i] - '0';
    sum += doubled ? kDoubledDigitSum[d] : d;
    doubled = !doubled;
  }
  return (10 - sum % 10) % 10;
}

}  // namespace lintok
