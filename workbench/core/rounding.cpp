// SPDX-License-Identifier: Apache-2.0
#include "core/rounding.h"

#include <cmath>

namespace lintok {

double RoundHalfEven(double value) {
  const double floor = std::floor(value);
  const double fraction = value - floor;
  if (fraction > 0.5) return floor + 1;
  if (fraction < 0.5) return floor;
  return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

}  // namespace lintok
