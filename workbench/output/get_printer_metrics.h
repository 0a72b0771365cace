// SPDX-License-Identifier: Apache-2.0
// Reads the default printer into the printer values; a query that fails
// leaves them as they were.
#pragma once

#include "core/services/printer_metrics.h"
#include "output/default_printer.h"
#include "output/printer_values.h"

namespace lintok {

class GetPrinterMetricsFrom final : public PrinterMetrics {
 public:
  explicit GetPrinterMetricsFrom(DefaultPrinter& printer) : printer_(printer) {}
  void GetPrinterMetrics() override;
  const PrinterValues& Values() const { return values_; }

 private:
  DefaultPrinter& printer_;
  PrinterValues values_;
};

}  // namespace lintok
