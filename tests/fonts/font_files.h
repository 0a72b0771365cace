// SPDX-License-Identifier: Apache-2.0
// Where the tests find the fonts the build made, and how they draw them.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "builder/design.h"
#include "builder/families.h"
#include "render/text_raster.h"

namespace lintok::fonts {

// Test names and messages show a family by its name.
inline void PrintTo(const Family& family, std::ostream* os) { *os << family.name; }

}  // namespace lintok::fonts

namespace lintok::fonts::testing {

inline std::string FontPath(std::string_view family) {
  return std::string(LINTOK_FONT_DIR) + "/" + std::string(family) + ".ttf";
}

// Font units of one module.
inline int ModuleUnits(Symbology s) { return s == Symbology::EanUpc ? kEanModule : kModule; }

// The row a scanner should cross: half way up the symbol-character bars.
inline int ScanRow(const Family& family, const Raster& r) {
  const int middle = family.symbology == Symbology::EanUpc ? (kEanDigitBarBottom + kEanBarTop) / 2
                                                           : BarHeight(family.height) / 2;
  return r.baseline - static_cast<int>(middle * r.pixelsPerUnit);
}

struct Resolution {
  double points;
  int dpi;
  // Whether every reader must read the symbols drawn at this size. Where it
  // is false, a reader may read nothing, but never anything else.
  bool everyReader = true;
};

// The sizes the linear variants must read at, each with a module of at least
// 2 pixels: the design size on a screen (the Bit Map copy), office printers,
// and the design size on a 203 dpi thermal label printer. At a module just
// above 2 pixels (24 points at 150 dpi, 12 at 300) the rounding to whole-pixel
// runs makes ZXing-cpp miss some Codabar and Code 93 symbols that ZBar reads.
inline constexpr Resolution kLinearResolutions[] = {{36, 96},  {24, 150, false}, {12, 300, false},
                                                    {18, 300}, {12, 600},        {36, 203}};

// EAN/UPC is set at 80 % to 120 %, that is 80 to 120 points, and printed.
// Screens are no size of the proof: at 96 dpi the module is 1 to 1.5 pixels,
// and neither reader reads every symbol drawn there.
inline constexpr Resolution kEanUpcResolutions[] = {{80, 300}, {100, 300}, {120, 300},
                                                    {80, 600}, {100, 600}, {120, 600}};

inline std::span<const Resolution> ResolutionsOf(Symbology s) {
  if (s == Symbology::EanUpc) return kEanUpcResolutions;
  return kLinearResolutions;
}

// Edge positions may be off by this much (glyph positions are rounded to
// 1/64 pixel, coverage to 1/255); a module is at least 2 pixels.
inline constexpr double kEdgeTolerancePixels = 0.1;

}  // namespace lintok::fonts::testing
