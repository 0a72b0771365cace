// SPDX-License-Identifier: Apache-2.0
// Numbers as SVG text holds them: to three decimals, without trailing zeros.
// Outlines hold thousands of them, so this stays clear of the C library's
// formatting.
#pragma once

#include <string>

namespace lintok {

// `value` in thousandths, rounded once (ties to even, as printf); 0 beyond
// any picture, or for what is not a number.
long long Thousandths(double value);

// Thousandths as a decimal number: "12.5", "-0.25", "3".
void AppendThousandths(std::string& out, long long thousandths);

inline void AppendNumber(std::string& out, double value) {
  AppendThousandths(out, Thousandths(value));
}

}  // namespace lintok
