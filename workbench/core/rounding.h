// SPDX-License-Identifier: Apache-2.0
// Rounding to the nearest whole number with halves to the even one, as the
// window system rounds positions and sizes.
#pragma once

namespace lintok {

double RoundHalfEven(double value);

}  // namespace lintok
