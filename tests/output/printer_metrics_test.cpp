// SPDX-License-Identifier: Apache-2.0
// The printer values: read from the default printer, kept when it fails.
#include <gtest/gtest.h>

#include <cmath>

#include "output/get_printer_metrics.h"
#include "scripted_printer.h"

namespace lintok {
namespace {

using testing::ScriptedPrinter;

TEST(GetPrinterMetrics, ResolutionAndPhysicalPage) {
  ScriptedPrinter printer;
  GetPrinterMetricsFrom metrics(printer);
  EXPECT_EQ(metrics.Values().PrinterResY, 0);  // before any printer
  printer.answer = PrinterDevice{600, 600, 4960, 7016};
  metrics.GetPrinterMetrics();
  EXPECT_EQ(metrics.Values().PrinterResY, 600);
  EXPECT_NEAR(metrics.Values().PaperWidth, 2099.73, 0.01);
  EXPECT_NEAR(metrics.Values().PaperHeight, 2970.11, 0.01);
  printer.answer = PrinterDevice{300, 600, 2550, 6600};  // another printer, other units
  metrics.GetPrinterMetrics();
  EXPECT_EQ(metrics.Values().PrinterResY, 600);
  EXPECT_NEAR(metrics.Values().PaperWidth, 2159.0, 0.01);
  EXPECT_NEAR(metrics.Values().PaperHeight, 2794.0, 0.01);
}

TEST(GetPrinterMetrics, AFailedQueryLeavesTheValues) {
  ScriptedPrinter printer;
  GetPrinterMetricsFrom metrics(printer);
  printer.answer = PrinterDevice{360, 360, 2976, 4209};
  metrics.GetPrinterMetrics();
  const PrinterValues before = metrics.Values();
  for (const std::optional<PrinterDevice>& answer :
       {std::optional<PrinterDevice>{}, std::optional{PrinterDevice{0, 600, 1, 1}},
        std::optional{PrinterDevice{600, -1, 1, 1}}, std::optional{PrinterDevice{600, 600, -5, 1}},
        std::optional{PrinterDevice{600, 600, 1, std::nan("")}}}) {
    printer.answer = answer;
    metrics.GetPrinterMetrics();
    EXPECT_EQ(metrics.Values().PrinterResY, before.PrinterResY);
    EXPECT_EQ(metrics.Values().PaperWidth, before.PaperWidth);
    EXPECT_EQ(metrics.Values().PaperHeight, before.PaperHeight);
  }
}

}  // namespace
}  // namespace lintok
