// SPDX-License-Identifier: Apache-2.0
// The EAN/UPC font's point size is the symbol's magnification: drawn at 80,
// 100 and 120 points on a 600 dpi printer, each retail symbol measures what
// the standard gives at 80 %, 100 % and 120 % of the nominal size (module
// 0.330 mm, digit bars 22.85 mm, guards 5 modules longer, digits 2.75 mm):
// its width with the quiet zones and without, the heights of the bars and of
// the human-readable digits, which stand on the baseline.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "encoder_call.h"
#include "font_files.h"
#include "scan_line.h"

namespace lintok::fonts::testing {
namespace {

using lintok::testing::Call;
using lintok::testing::Escaped;

constexpr Family kEanUpc{"EANUPCMB", Symbology::EanUpc, Height::Medium};

struct SizeCase {
  const char* name;
  int code;  // of TTFBarB
  const char* data;
  int modules;     // with the quiet zones
  int barModules;  // first bar to last
};

const SizeCase kSizeCases[] = {
    {.name = "Ean13", .code = 1, .data = "400638133393", .modules = 113, .barModules = 95},
    {.name = "Ean8", .code = 2, .data = "1234567", .modules = 81, .barModules = 67},
    {.name = "UpcA", .code = 3, .data = "03600029145", .modules = 113, .barModules = 95},
    {.name = "UpcE", .code = 4, .data = "0425261", .modules = 67, .barModules = 51},
};

constexpr double kNominalModuleMm = 0.330;
constexpr double kNominalBarMm = 22.85;
constexpr double kNominalDigitMm = 2.75;
constexpr int kDpi = 600;

double Mm(double pixels) { return pixels * 25.4 / kDpi; }

// Rows [first, last) of the ink in column `x` that holds `row`.
std::pair<int, int> InkAround(const Raster& r, int x, int row) {
  int top = row, bottom = row;
  while (top > 0 && r.At(x, top - 1) >= 128) --top;
  while (bottom < r.height && r.At(x, bottom) >= 128) ++bottom;
  return {top, bottom};
}

// Rows [first, last) holding ink in columns [x0, x1) at or below `from`.
std::pair<int, int> InkBelow(const Raster& r, int x0, int x1, int from) {
  int first = r.height, last = from;
  for (int y = from; y < r.height; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (r.At(x, y) >= 128) {
        first = std::min(first, y);
        last = y + 1;
        break;
      }
    }
  }
  return {first, last};
}

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name << " " << c.data; }

class MagnificationTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(MagnificationTest, PointSizeIsThePercentage) {
  const SizeCase& c = GetParam();
  const std::string bars = Call(TTFBarB, c.code, c.data);
  ASSERT_FALSE(bars.empty());
  const TextRasterizer font(FontPath(kEanUpc.name));
  for (const double points : {80.0, 100.0, 120.0}) {
    SCOPED_TRACE(std::to_string(int(points)) + " points, font string " + Escaped(bars));
    const Raster r = font.Draw(bars, points, kDpi, 0);
    const double x = kNominalModuleMm * points / 100;  // the module at this magnification
    const double modulePixels = x / Mm(1);
    const int row = ScanRow(kEanUpc, r);
    const std::vector<double> edges = Edges(r, row);
    ASSERT_GE(edges.size(), 10u);

    EXPECT_NEAR(Mm(r.penEnd - r.penStart), c.modules * x, c.modules * x / 100) << "with zones";
    EXPECT_NEAR(Mm(edges.back() - edges.front()), c.barModules * x, c.barModules * x / 100);

    // The first bar is a guard; the first bar of the second symbol character
    // (edges 8 and 9) a digit bar in every one of these symbols.
    const auto guard = InkAround(r, static_cast<int>((edges[0] + edges[1]) / 2), row);
    const auto digitBar = InkAround(r, static_cast<int>((edges[8] + edges[9]) / 2), row);
    EXPECT_NEAR(Mm(digitBar.second - digitBar.first), kNominalBarMm * points / 100,
                kNominalBarMm * points / 100 / 100);
    EXPECT_NEAR(guard.first, digitBar.first, 1) << "tops";
    EXPECT_NEAR(Mm(guard.second - digitBar.second) / x, 5, 0.25) << "guard modules below";

    // The digit under the second symbol character.
    const auto digit = InkBelow(r, static_cast<int>(edges[0] + 10 * modulePixels) + 1,
                                static_cast<int>(edges[0] + 17 * modulePixels), digitBar.second);
    EXPECT_NEAR(Mm(digit.second - digit.first), kNominalDigitMm * points / 100,
                kNominalDigitMm * points / 100 * 0.03);
    EXPECT_GT(digit.first, digitBar.second) << "a gap between bars and digits";
    EXPECT_NEAR(digit.second, r.baseline, 1) << "digits on the baseline";
  }
}

INSTANTIATE_TEST_SUITE_P(Variants, MagnificationTest, ::testing::ValuesIn(kSizeCases),
                         [](const ::testing::TestParamInfo<SizeCase>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace lintok::fonts::testing
