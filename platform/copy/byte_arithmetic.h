// SPDX-License-Identifier: Apache-2.0
// Arithmetic on rows of bytes, each byte on its own, eight bytes at a time
// in one 64-bit word where it can: the coverage of glyphs added up, and
// picture rows filtered as the difference from the row above.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace lintok {
namespace byte_arithmetic {

constexpr std::uint64_t kTops = 0x8080808080808080;  // the top bit of each byte

// `to[i]` = `byte(to[i], from[i])` for `n` bytes, `word` doing the same to
// eight of them in one 64-bit word.
template <typename Word, typename Byte>
void Combine(std::uint8_t* to, const std::uint8_t* from, std::size_t n, Word word, Byte byte) {
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t a, b;
    std::memcpy(&a, to + i, 8);
    std::memcpy(&b, from + i, 8);
    const std::uint64_t result = word(a, b);
    std::memcpy(to + i, &result, 8);
  }
  for (; i < n; ++i) to[i] = byte(to[i], from[i]);
}

}  // namespace byte_arithmetic

// `to` += `from`, at most 255 a byte.
inline void AddSaturated(std::uint8_t* to, const std::uint8_t* from, std::size_t n) {
  using byte_arithmetic::kTops;
  byte_arithmetic::Combine(
      to, from, n,
      [](std::uint64_t a, std::uint64_t b) {
        const std::uint64_t low = (a & ~kTops) + (b & ~kTops);  // no carry leaves a byte
        const std::uint64_t sum = low ^ ((a ^ b) & kTops);      // each byte's sum, wrapped
        const std::uint64_t carried = ((a & b) | ((a | b) & ~sum)) & kTops;
        return sum | (carried >> 7) * 0xFF;  // the bytes that overflowed made full
      },
      [](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::min(a + b, 255));
      });
}

// `to` -= `from`, modulo 256 a byte.
inline void SubtractWrapped(std::uint8_t* to, const std::uint8_t* from, std::size_t n) {
  using byte_arithmetic::kTops;
  byte_arithmetic::Combine(
      to, from, n,
      [](std::uint64_t a, std::uint64_t b) {
        // Each byte's low seven bits subtracted with its top bit lent, which
        // no borrow leaves; then the top bits put right.
        return ((a | kTops) - (b & ~kTops)) ^ ((a ^ ~b) & kTops);
      },
      [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a - b); });
}

}  // namespace lintok
