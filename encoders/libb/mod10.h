// The modulo-10 check digit of the EAN/UPC and GS1 numbers: from the rightmost
// digit leftwards the digits weigh 3, 1, 3, 1, ...; the check digit brings the
// weighted sum to a multiple of 10.
#pragma once

#include <cstddef>

namespace lintok {

// `digits` are the characters '0' to '9'; returns the check digit as a character.
constexpr unsigned char Mod10CheckDigit(const unsigned char* digits, std::size_t n) {
  unsigned sum = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned d = digits[n - 1 - i] - '0';
    sum += i % 2 == 0 ? 3 * d : d;
  }
  return static_cast<unsigned char>('0' + (10 - sum % 10) % 10);
}

}  // namespace lintok
