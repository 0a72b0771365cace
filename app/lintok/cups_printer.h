// SPDX-License-Identifier: Apache-2.0
// The default printer as the print server reports it, for the printer
// metrics read at start-up and before every copy.
#pragma once

#include "output/get_printer_metrics.h"  // the output side's DefaultPrinter

namespace lintok {

class CupsDefaultPrinter final : public DefaultPrinter {
 public:
  std::optional<PrinterDevice> Query() override;
};

}  // namespace lintok
