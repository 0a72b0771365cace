// Our own digits for the human-readable line of the EAN/UPC font: a stroke
// font in the manner of OCR-B (even stroke, open shapes, a flat-topped 3 and
// 5, a straight-stemmed 4), outlined as polygons.
#pragma once

#include <vector>

#include "builder/face.h"

namespace lintok::fonts {

struct DigitBox {
  int left = 0;
  int bottom = 0;
  int width = 0;
  int height = 0;
  int stroke = 0;  // stroke width; the outline stays inside the box
};

// The outline of `digit` (0 to 9) filling `box`. The contours overlap: the
// glyph is their union. An out-of-range digit gives no contours.
std::vector<Contour> DigitOutline(int digit, const DigitBox& box);

}  // namespace lintok::fonts
