// SPDX-License-Identifier: Apache-2.0
// The reverse of a symbology's character table: for each byte, its position in
// the table, which is its symbol value, or -1 when the table does not hold it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace lintok {

using Positions = std::array<std::int8_t, 256>;

template <std::size_t N>
constexpr Positions PositionsIn(const char (&table)[N]) {
  static_assert(N - 1 <= 127, "a position must fit a signed byte");
  Positions positions{};
  positions.fill(-1);
  for (std::size_t i = 0; i + 1 < N; ++i)
    positions[static_cast<unsigned char>(table[i])] = static_cast<std::int8_t>(i);
  return positions;
}

}  // namespace lintok
