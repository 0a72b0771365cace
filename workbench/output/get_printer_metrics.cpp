// SPDX-License-Identifier: Apache-2.0
#include "output/get_printer_metrics.h"

namespace lintok {

void GetPrinterMetricsFrom::GetPrinterMetrics() {
  const std::optional<PrinterDevice> device = printer_.Query();
  if (!device || device->dpi_x <= 0 || device->dpi_y <= 0) return;
  if (!(device->width >= 0) || !(device->height >= 0)) return;  // NaN too
  constexpr double kTenthsMmPerInch = 254.0;
  values_.PrinterResY = device->dpi_y;
  values_.PaperWidth = static_cast<float>(device->width / device->dpi_x * kTenthsMmPerInch);
  values_.PaperHeight = static_cast<float>(device->height / device->dpi_y * kTenthsMmPerInch);
}

}  // namespace lintok
