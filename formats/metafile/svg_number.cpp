// SPDX-License-Identifier: Apache-2.0
#include "metafile/svg_number.h"

#include <charconv>
#include <cmath>

namespace lintok {

long long Thousandths(double value) {
  const double scaled = std::nearbyint(value * 1000);
  return std::fabs(scaled) < 1e15 ? static_cast<long long>(scaled) : 0;
}

void AppendThousandths(std::string& out, long long thousandths) {
  if (thousandths < 0) out += '-';
  const unsigned long long magnitude =
      static_cast<unsigned long long>(thousandths < 0 ? -thousandths : thousandths);
  char buffer[24];
  const auto whole = std::to_chars(buffer, buffer + sizeof buffer, magnitude / 1000);
  out.append(buffer, whole.ptr);
  const unsigned fraction = static_cast<unsigned>(magnitude % 1000);
  if (fraction == 0) return;
  const char digits[4] = {'.', static_cast<char>('0' + fraction / 100),
                          static_cast<char>('0' + fraction / 10 % 10),
                          static_cast<char>('0' + fraction % 10)};
  int length = 4;
  while (digits[length - 1] == '0') --length;
  out.append(digits, static_cast<std::size_t>(length));
}

}  // namespace lintok
