// SPDX-License-Identifier: Apache-2.0
// The human-readable digits: each fills its box and stays inside it, no
// two digits draw the same shape, and the outline holds exactly the ink of
// its strokes.
#include "builder/stroke_digits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "builder/design.h"

namespace lintok::fonts {
namespace {

TEST(StrokeDigits, EachDigitFillsItsBoxAndOnlyIt) {
  const DigitBox box{100, 50, 256, 384, 48};
  std::set<std::vector<int>> shapes;
  for (int d = 0; d < 10; ++d) {
    SCOPED_TRACE("digit " + std::to_string(d));
    const std::vector<Contour> outline = DigitOutline(d, box);
    ASSERT_FALSE(outline.empty());
    int xMin = 1 << 20, yMin = 1 << 20, xMax = -(1 << 20), yMax = -(1 << 20);
    std::vector<int> shape;
    for (const Contour& c : outline) {
      ASSERT_GE(c.size(), 3u);
      for (const Point& p : c) {
        xMin = std::min(xMin, p.x), xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y), yMax = std::max(yMax, p.y);
        shape.push_back(p.x);
        shape.push_back(p.y);
      }
    }
    EXPECT_GE(xMin, box.left);
    EXPECT_LE(xMax, box.left + box.width);
    EXPECT_EQ(yMin, box.bottom) << "sits on the bottom of the box";
    EXPECT_EQ(yMax, box.bottom + box.height) << "reaches the top";
    EXPECT_GT(xMax - xMin, box.width / 2);
    EXPECT_TRUE(shapes.insert(shape).second);
  }
}

// How many times the contours wind around (x, y): nonzero is ink.
int Winding(const std::vector<Contour>& contours, double x, double y) {
  int winding = 0;
  for (const Contour& c : contours) {
    for (size_t i = 0; i < c.size(); ++i) {
      const Point& a = c[i];
      const Point& b = c[(i + 1) % c.size()];
      if ((a.y <= y) == (b.y <= y)) continue;
      const double cross = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
      if (cross > x) winding += b.y > a.y ? 1 : -1;
    }
  }
  return winding;
}

double DistanceToSegment(const StrokePoint& a, const StrokePoint& b, double x, double y) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double t = std::clamp(((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(x - (a.x + t * dx), y - (a.y + t * dy));
}

double DistanceToStrokes(const std::vector<CentreLine>& lines, double x, double y) {
  double best = 1e9;
  for (const CentreLine& line : lines) {
    const size_t n = line.points.size();
    for (size_t i = 0; i + 1 < n + (line.closed ? 1 : 0); ++i) {
      const StrokePoint& a = line.points[i];
      const StrokePoint& b = line.points[(i + 1) % n];
      best = std::min(best, a.x == b.x && a.y == b.y ? std::hypot(x - a.x, y - a.y)
                                                     : DistanceToSegment(a, b, x, y));
    }
  }
  return best;
}

// Sampled over the box, a point well within half a stroke of a centre line is
// ink and a point well beyond it is not: rings keep their holes (and have
// none where the stroke fills them), strokes have no gaps where runs meet,
// and ends and corners are round. The boxes are the font's two and two
// others. The margin allows for rounding to whole units and for the mitred
// offsets of curves.
TEST(StrokeDigits, OutlineHoldsTheInkOfItsStrokes) {
  for (const DigitBox& box : {
           DigitBox{0, 0, kEanDigitWidth, kEanDigitHeight, kEanDigitStroke},
           DigitBox{0, 0, kEanSmallDigitWidth, kEanSmallDigitHeight, kEanSmallDigitStroke},
           DigitBox{100, 50, 256, 384, 48},
           DigitBox{0, 0, 40, 60, 24},  // a stroke wider than the rings' curves
       }) {
    const double half = box.stroke / 2.0, margin = 1.5;
    for (int d = 0; d < 10; ++d) {
      SCOPED_TRACE("digit " + std::to_string(d) + " stroke " + std::to_string(box.stroke));
      const std::vector<Contour> outline = DigitOutline(d, box);
      const std::vector<CentreLine> lines = DigitCentreLines(d, box);
      int wrong = 0;
      for (double y = box.bottom - 4.25; y < box.bottom + box.height + 4; y += 1.5) {
        for (double x = box.left - 4.25; x < box.left + box.width + 4; x += 1.5) {
          const double distance = DistanceToStrokes(lines, x, y);
          if (std::abs(distance - half) < margin) continue;
          if ((Winding(outline, x, y) != 0) != (distance < half)) ++wrong;
        }
      }
      EXPECT_EQ(wrong, 0);
    }
  }
}

TEST(StrokeDigits, NoOutlineForWhatIsNoDigit) {
  for (int d : {-1, 10, 1000}) {
    EXPECT_TRUE(DigitOutline(d, {0, 0, 100, 100, 10}).empty()) << d;
    EXPECT_TRUE(DigitCentreLines(d, {0, 0, 100, 100, 10}).empty()) << d;
  }
}

}  // namespace
}  // namespace lintok::fonts
