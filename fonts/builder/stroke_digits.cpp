// SPDX-License-Identifier: Apache-2.0
#include "builder/stroke_digits.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace lintok::fonts {
namespace {

// Centre lines are drawn in a 100 x 160 box, y upwards.
constexpr double kBoxWidth = 100;
constexpr double kBoxHeight = 160;

using P = StrokePoint;
using Stroke = CentreLine;
using Strokes = std::vector<CentreLine>;

// Points of an elliptic arc from angle a0 to a1 (degrees, counterclockwise
// positive).
void Arc(std::vector<P>& out, P c, double rx, double ry, double a0, double a1) {
  const int steps = std::max(2, static_cast<int>(std::abs(a1 - a0) / 7.5));
  for (int i = 0; i <= steps; ++i) {
    double a = (a0 + (a1 - a0) * i / steps) * std::numbers::pi / 180.0;
    out.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
  }
}

void Arc(std::vector<P>& out, P c, double r, double a0, double a1) { Arc(out, c, r, r, a0, a1); }

Stroke Circle(P c, double r) {
  Stroke s{{}, true};
  Arc(s.points, c, r, 0, 352.5);
  return s;
}

Strokes Zero() {
  Stroke s{{}, true};
  Arc(s.points, {50, 110}, 50, 0, 180);
  Arc(s.points, {50, 50}, 50, 180, 360);
  return {s};
}

Strokes One() { return {{{{12, 122}, {62, 160}, {62, 0}}}}; }

Strokes Two() {
  Stroke s;
  Arc(s.points, {50, 112}, 48, 160, -35);
  s.points.push_back({0, 0});
  s.points.push_back({100, 0});
  return {s};
}

Strokes Three() {
  Stroke s{{{6, 160}, {92, 160}}};
  Arc(s.points, {50, 50}, 50, 100, -145);
  return {s};
}

Strokes Four() { return {{{{74, 0}, {74, 160}, {0, 46}, {100, 46}}}}; }

Strokes Five() {
  Stroke s{{{92, 160}, {8, 160}, {6, 96}}};
  Arc(s.points, {50, 50}, 50, 120, -140);
  return {s};
}

Strokes Six() {
  Stroke stem;
  Arc(stem.points, {100, 50}, 100, 110 / std::sin(100 * std::numbers::pi / 180), 100, 180);
  return {stem, Circle({50, 50}, 50)};
}

Strokes Seven() { return {{{{0, 160}, {100, 160}, {30, 0}}}}; }

Strokes Eight() { return {Circle({50, 126}, 34), Circle({50, 46}, 46)}; }

Strokes Nine() {
  Strokes six = Six();
  for (Stroke& s : six) {
    for (P& p : s.points) p = {kBoxWidth - p.x, kBoxHeight - p.y};
  }
  return six;
}

Strokes Centrelines(int digit) {
  switch (digit) {
    case 0:
      return Zero();
    case 1:
      return One();
    case 2:
      return Two();
    case 3:
      return Three();
    case 4:
      return Four();
    case 5:
      return Five();
    case 6:
      return Six();
    case 7:
      return Seven();
    case 8:
      return Eight();
    case 9:
      return Nine();
    default:
      return {};
  }
}

// Signed area, positive when counterclockwise.
double Area(const std::vector<P>& poly) {
  double a = 0;
  for (size_t i = 0; i < poly.size(); ++i) {
    const P& p = poly[i];
    const P& q = poly[(i + 1) % poly.size()];
    a += p.x * q.y - q.x * p.y;
  }
  return a / 2;
}

bool Same(const P& a, const P& b) {
  return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9;
}

// Outlines strokes of even width with round ends. A stroke is cut at its
// sharp corners into runs; each run is one contour, its two sides offset by
// half the width and joined by round caps, and the caps of two runs meeting
// at a corner round it. A closed stroke without a sharp corner is a ring: an
// outer contour and, turning the other way, a hole. Contours of different
// runs overlap; the glyph is their union under the nonzero rule.
class Outliner {
 public:
  explicit Outliner(double halfWidth) : h_(halfWidth) {}

  void Add(const Stroke& stroke) {
    std::vector<P> pts;
    for (const P& p : stroke.points) {
      if (pts.empty() || !Same(pts.back(), p)) pts.push_back(p);
    }
    if (stroke.closed) {
      while (pts.size() > 1 && Same(pts.front(), pts.back())) pts.pop_back();
    }
    if (pts.size() < 2) {
      if (!pts.empty()) Dot(pts.front());
      return;
    }
    const size_t n = pts.size();
    std::vector<size_t> corners;
    for (size_t i = stroke.closed ? 0 : 1; i < (stroke.closed ? n : n - 1); ++i) {
      if (Sharp(pts[(i + n - 1) % n], pts[i], pts[(i + 1) % n])) corners.push_back(i);
    }
    if (stroke.closed && corners.empty()) {
      Ring(pts);
      return;
    }
    if (stroke.closed) {
      // Start and end at a corner: the stroke is then a run from corner to
      // corner, back to where it began.
      std::rotate(pts.begin(), pts.begin() + static_cast<std::ptrdiff_t>(corners.front()),
                  pts.end());
      const size_t shift = corners.front();
      for (size_t& c : corners) c = (c + n - shift) % n;
      corners.erase(corners.begin());
      pts.push_back(pts.front());
    }
    size_t from = 0;
    corners.push_back(pts.size() - 1);
    for (size_t to : corners) {
      Run({pts.begin() + static_cast<std::ptrdiff_t>(from),
           pts.begin() + static_cast<std::ptrdiff_t>(to) + 1});
      from = to;
    }
  }

  std::vector<Contour> Take() { return std::move(contours_); }

 private:
  // Rounds `poly` to font units and keeps it, clockwise or not.
  void Emit(std::vector<P> poly, bool clockwise = true) {
    double area = Area(poly);
    if (std::abs(area) < 1.0) return;
    if ((area < 0) != clockwise) std::reverse(poly.begin(), poly.end());
    Contour c;
    for (const P& p : poly) {
      Point q{static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
      if (c.empty() || c.back().x != q.x || c.back().y != q.y) c.push_back(q);
    }
    while (c.size() > 1 && c.front().x == c.back().x && c.front().y == c.back().y) c.pop_back();
    if (c.size() >= 3) contours_.push_back(std::move(c));
  }

  // The left normal of a to b, half a stroke long.
  P Normal(const P& a, const P& b) const {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len = std::hypot(dx, dy);
    return {-dy / len * h_, dx / len * h_};
  }

  bool Sharp(const P& prev, const P& at, const P& next) const {
    P n1 = Normal(prev, at), n2 = Normal(at, next);
    double cosTurn = (n1.x * n2.x + n1.y * n2.y) / (h_ * h_);
    return cosTurn < std::cos(kSharpTurn * std::numbers::pi / 180);
  }

  // Where the left sides of the segments before and after point i meet,
  // from the point; the right sides meet at the opposite offset. At an end
  // it is the normal of the end segment.
  std::vector<P> LeftOffsets(const std::vector<P>& pts, bool closed) const {
    const size_t n = pts.size();
    std::vector<P> offsets(n);
    for (size_t i = 0; i < n; ++i) {
      const P n1 = i > 0 || closed ? Normal(pts[(i + n - 1) % n], pts[i]) : Normal(pts[0], pts[1]);
      const P n2 = i + 1 < n || closed ? Normal(pts[i], pts[(i + 1) % n]) : n1;
      const P sum{n1.x + n2.x, n1.y + n2.y};
      const double k = 2 * h_ * h_ / (sum.x * sum.x + sum.y * sum.y);
      offsets[i] = {sum.x * k, sum.y * k};
    }
    return offsets;
  }

  // Half a circle around `c`, from c + `from` clockwise to c - `from`, both
  // ends left out.
  void Cap(std::vector<P>& out, const P& c, const P& from) const {
    const double a0 = std::atan2(from.y, from.x);
    for (int i = 1; i < kCapSteps; ++i) {
      double a = a0 - std::numbers::pi * i / kCapSteps;
      out.push_back({c.x + h_ * std::cos(a), c.y + h_ * std::sin(a)});
    }
  }

  void Run(const std::vector<P>& pts) {
    const std::vector<P> left = LeftOffsets(pts, false);
    const size_t n = pts.size();
    std::vector<P> poly;
    for (size_t i = 0; i < n; ++i) poly.push_back({pts[i].x + left[i].x, pts[i].y + left[i].y});
    Cap(poly, pts[n - 1], left[n - 1]);
    for (size_t i = n; i-- > 0;) poly.push_back({pts[i].x - left[i].x, pts[i].y - left[i].y});
    Cap(poly, pts[0], {-left[0].x, -left[0].y});
    Emit(std::move(poly));
  }

  void Ring(const std::vector<P>& pts) {
    const std::vector<P> left = LeftOffsets(pts, true);
    std::vector<P> a, b;
    for (size_t i = 0; i < pts.size(); ++i) {
      a.push_back({pts[i].x + left[i].x, pts[i].y + left[i].y});
      b.push_back({pts[i].x - left[i].x, pts[i].y - left[i].y});
    }
    if (std::abs(Area(a)) < std::abs(Area(b))) std::swap(a, b);
    // Where the stroke is wider than the curve is round, the inner side turns
    // back on itself and would cut a hole into the ink: such a ring is
    // outlined segment by segment instead.
    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
      const size_t j = (i + 1) % n;
      const double along =
          (b[j].x - b[i].x) * (pts[j].x - pts[i].x) + (b[j].y - b[i].y) * (pts[j].y - pts[i].y);
      if (along <= 0) {
        for (size_t k = 0; k < n; ++k) Run({pts[k], pts[(k + 1) % n]});
        return;
      }
    }
    Emit(std::move(a), true);
    Emit(std::move(b), false);  // the hole
  }

  void Dot(const P& c) {
    std::vector<P> poly{{c.x + h_, c.y}};
    Cap(poly, c, {h_, 0});
    poly.push_back({c.x - h_, c.y});
    Cap(poly, c, {-h_, 0});
    Emit(std::move(poly));
  }

  static constexpr double kSharpTurn = 25;  // degrees; a smaller turn is part of a curve
  static constexpr int kCapSteps = 8;       // segments of half a circle

  double h_;
  std::vector<Contour> contours_;
};

}  // namespace

std::vector<CentreLine> DigitCentreLines(int digit, const DigitBox& box) {
  // The design box maps to the box less half a stroke all round.
  const double h = box.stroke / 2.0;
  const double sx = (box.width - 2 * h) / kBoxWidth;
  const double sy = (box.height - 2 * h) / kBoxHeight;
  Strokes strokes = Centrelines(digit);
  for (Stroke& s : strokes) {
    for (P& p : s.points) p = {box.left + h + p.x * sx, box.bottom + h + p.y * sy};
  }
  return strokes;
}

std::vector<Contour> DigitOutline(int digit, const DigitBox& box) {
  Outliner outliner(box.stroke / 2.0);
  for (const Stroke& s : DigitCentreLines(digit, box)) outliner.Add(s);
  return outliner.Take();
}

}  // namespace lintok::fonts
