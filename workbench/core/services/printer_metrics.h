// SPDX-License-Identifier: Apache-2.0
// Reading the default printer's resolution and page size, done at start-up.
#pragma once

namespace lintok {

class PrinterMetrics {
 public:
  virtual ~PrinterMetrics() = default;
  virtual void GetPrinterMetrics() = 0;
};

}  // namespace lintok
