// Where the tests find the fonts the build made, and how they draw them.
#pragma once

#include <ostream>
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
};

// The sizes every variant must read at: the design size on a screen, and a
// small size on a printer.
inline constexpr Resolution kResolutions[] = {{36, 96}, {10, 300}};

// Edge positions may be off by this much (glyph positions are rounded to
// 1/64 pixel, coverage to 1/255); a module is at least 1.7 pixels.
inline constexpr double kEdgeTolerancePixels = 0.1;

}  // namespace lintok::fonts::testing
