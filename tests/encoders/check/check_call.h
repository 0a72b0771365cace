// SPDX-License-Identifier: Apache-2.0
// LintokCheckData as the tests call it: the verdict, the data for the
// encoder or the reason.
#pragma once

#include <string>

#include "lintok/check.h"

namespace lintok::testing {

struct CheckResult {
  bool accepted;
  std::string encoder_data;
  std::string reason;
};

inline CheckResult CheckData(int library, int code, const std::string& data) {
  char encoder_data[LINTOK_CHECK_DATA_SIZE];
  char reason[LINTOK_CHECK_REASON_SIZE];
  const bool accepted =
      LintokCheckData(library, code, data.data(), static_cast<uint32_t>(data.size()), encoder_data,
                      reason) == 1;
  return {accepted, encoder_data, reason};
}

}  // namespace lintok::testing
