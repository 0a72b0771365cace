// SPDX-License-Identifier: Apache-2.0
// A line of data checked before it is encoded: the barcode holds exactly the
// line, or the line is refused with the reason (lintok/check.h). EAN-14 and
// SSCC lines may get their leading digit from an option, as the workbench's
// supplementary list gives it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/catalogue.h"

namespace lintok {

struct CheckedData {
  bool accepted = false;
  std::string data;    // accepted: what the encoders are given
  std::string reason;  // refused: why
};

// `leading_digit` is put in front of the line of EAN-14 and SSCC; 0 for none.
CheckedData CheckData(const SymbologyRow& row, std::string_view line, char leading_digit);

// Why `value` is no leading digit for `row`, or nothing when it is one.
std::optional<std::string> LeadingDigitError(const SymbologyRow& row, std::string_view value);

// Reports a refused line on standard error, with its number (0: the data
// was given as an argument).
void ReportRefused(long number, const std::string& reason);

}  // namespace lintok
