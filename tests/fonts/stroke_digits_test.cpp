// The human-readable digits: each fills its box and stays inside it, and
// no two digits draw the same shape.
#include "builder/stroke_digits.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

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

TEST(StrokeDigits, NoOutlineForWhatIsNoDigit) {
  for (int d : {-1, 10, 1000}) EXPECT_TRUE(DigitOutline(d, {0, 0, 100, 100, 10}).empty()) << d;
}

}  // namespace
}  // namespace lintok::fonts
