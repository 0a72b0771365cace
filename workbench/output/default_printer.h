// SPDX-License-Identifier: Apache-2.0
// The system's default printer, as the metrics need it.
#pragma once

#include <optional>

namespace lintok {

struct PrinterDevice {
  int dpi_x = 0;  // logical pixels per inch
  int dpi_y = 0;
  double width = 0;  // physical page, in device units
  double height = 0;
};

class DefaultPrinter {
 public:
  virtual ~DefaultPrinter() = default;
  // Nothing when there is no default printer or it cannot be queried.
  virtual std::optional<PrinterDevice> Query() = 0;
};

}  // namespace lintok
