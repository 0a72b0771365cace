// SPDX-License-Identifier: Apache-2.0
#include "cups_printer.h"

#include <chrono>

#include "cups/default_printer.h"

namespace lintok {

std::optional<PrinterDevice> CupsDefaultPrinter::Query() {
  // Short enough that a print server that does not answer never holds up a
  // copy for long; a local server answers in a few milliseconds.
  const std::optional<PrinterDeviceMetrics> metrics =
      QueryDefaultPrinter(std::chrono::milliseconds(2000));
  if (!metrics) return std::nullopt;
  return PrinterDevice{metrics->resolution_x, metrics->resolution_y,
                       static_cast<double>(metrics->page_width),
                       static_cast<double>(metrics->page_height)};
}

}  // namespace lintok
