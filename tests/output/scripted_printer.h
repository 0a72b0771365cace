// SPDX-License-Identifier: Apache-2.0
// A default printer that gives whatever the test sets (nothing: no printer).
#pragma once

#include <optional>

#include "output/default_printer.h"

namespace lintok::testing {

class ScriptedPrinter final : public DefaultPrinter {
 public:
  std::optional<PrinterDevice> Query() override { return answer; }
  std::optional<PrinterDevice> answer;
};

}  // namespace lintok::testing
