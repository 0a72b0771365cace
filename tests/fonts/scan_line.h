// SPDX-License-Identifier: Apache-2.0
// Reads one row of a drawing as a scanner would see it: where the bars begin
// and end, to a fraction of a pixel, and their widths in modules.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expected_symbol.h"
#include "render/text_raster.h"

namespace lintok::fonts::testing {

// Positions (pixels from the left) where the row turns from paper to ink and
// back, alternately. A pixel of partial coverage holds one edge, placed by its
// coverage; this is exact for vertical edges as long as no element is narrower
// than a pixel.
std::vector<double> Edges(const Raster& raster, int row);

struct Measured {
  std::vector<double> edges;
  std::vector<double> elements;  // widths in modules, bar first
  double leftQuietZone = 0;      // modules from the pen start to the first bar
  double rightQuietZone = 0;     // modules from the last bar to the pen end
};

Measured Measure(const Raster& raster, int row, double modulePixels);

// Every edge within `tolerancePixels` of where the pattern puts it (counted
// from the first bar), and quiet zones at least as wide as required.
::testing::AssertionResult DrawsPattern(const Measured& measured, const ExpectedSymbol& expected,
                                        double modulePixels, double tolerancePixels);

}  // namespace lintok::fonts::testing
