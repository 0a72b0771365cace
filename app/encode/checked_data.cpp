// SPDX-License-Identifier: Apache-2.0
#include "checked_data.h"

#include <cstdio>

#include "lintok/check.h"
#include "lintok/codes.h"

namespace lintok {

CheckedData CheckData(const SymbologyRow& row, std::string_view line, char leading_digit) {
  std::string data;
  if (leading_digit != 0 && HasPackagingDigit(row.Id())) data.push_back(leading_digit);
  data.append(line);
  char encoder_data[LINTOK_CHECK_DATA_SIZE];
  char reason[LINTOK_CHECK_REASON_SIZE];
  CheckedData checked;
  checked.accepted =
      LintokCheckData(row.DLLNo, row.Symbology, data.data(),
                      static_cast<std::uint32_t>(data.size()), encoder_data, reason) == 1;
  if (checked.accepted)
    checked.data = encoder_data;
  else
    checked.reason = reason;
  return checked;
}

std::optional<std::string> LeadingDigitError(const SymbologyRow& row, std::string_view value) {
  if (!HasPackagingDigit(row.Id())) return "--leading-digit goes with ean14 and sscc only";
  const bool ean14 = row.Id() == InB(LINTOK_B_EAN14);
  const bool digit =
      value.size() == 1 && (ean14 ? value[0] >= '0' && value[0] <= '8' : value[0] == '3');
  if (!digit)
    return ean14 ? "--leading-digit of ean14 (the packaging indicator) is 0 to 8"
                 : "--leading-digit of sscc (the extension digit) is 3";
  return std::nullopt;
}

void ReportRefused(long number, const std::string& reason) {
  if (number > 0)
    std::fprintf(stderr, "lintok-encode: line %ld: no barcode: %s\n", number, reason.c_str());
  else
    std::fprintf(stderr, "lintok-encode: no barcode: %s\n", reason.c_str());
}

}  // namespace lintok
