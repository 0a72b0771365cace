// SPDX-License-Identifier: Apache-2.0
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

struct StrokePoint {
  double x = 0;
  double y = 0;
};

// The line down the middle of one stroke, in font units.
struct CentreLine {
  std::vector<StrokePoint> points;
  bool closed = false;
};

// The strokes of `digit` (0 to 9) in `box`: its ink is every point within
// half the stroke width of one of these lines. An out-of-range digit has none.
std::vector<CentreLine> DigitCentreLines(int digit, const DigitBox& box);

// The outline of that ink: one contour for each run of a stroke between
// sharp corners, and an outer contour and a hole for a ring. The contours
// overlap where strokes meet or cross: the glyph is their union.
std::vector<Contour> DigitOutline(int digit, const DigitBox& box);

}  // namespace lintok::fonts
