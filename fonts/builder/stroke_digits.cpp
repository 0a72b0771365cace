#include "builder/stroke_digits.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lintok::fonts {
namespace {

// Centre lines are drawn in a 100 x 160 box, y upwards.
constexpr double kBoxWidth = 100;
constexpr double kBoxHeight = 160;

struct P {
  double x, y;
};

struct Stroke {
  std::vector<P> points;
  bool closed = false;
};

using Strokes = std::vector<Stroke>;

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

class Outliner {
 public:
  Outliner(const DigitBox& box, double halfWidth) : box_(box), h_(halfWidth) {
    sx_ = (box.width - 2 * h_) / kBoxWidth;
    sy_ = (box.height - 2 * h_) / kBoxHeight;
  }

  void Add(const Stroke& stroke) {
    std::vector<P> pts;
    for (const P& p : stroke.points) pts.push_back(Map(p));
    const size_t n = pts.size();
    if (n < 2) return;
    const size_t segments = stroke.closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) Segment(pts[i], pts[(i + 1) % n]);
    for (size_t i = 0; i < n; ++i) {
      bool end = !stroke.closed && (i == 0 || i == n - 1);
      if (end) {
        Round(pts[i]);
        continue;
      }
      const P& prev = pts[(i + n - 1) % n];
      const P& next = pts[(i + 1) % n];
      Join(prev, pts[i], next);
    }
  }

  std::vector<Contour> Take() { return std::move(contours_); }

 private:
  P Map(const P& p) const { return {box_.left + h_ + p.x * sx_, box_.bottom + h_ + p.y * sy_}; }

  void Emit(std::vector<P> poly) {
    double area = Area(poly);
    if (std::abs(area) < 1.0) return;
    if (area > 0) std::reverse(poly.begin(), poly.end());  // clockwise
    Contour c;
    for (const P& p : poly) {
      Point q{static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
      if (c.empty() || c.back().x != q.x || c.back().y != q.y) c.push_back(q);
    }
    while (c.size() > 1 && c.front().x == c.back().x && c.front().y == c.back().y) c.pop_back();
    if (c.size() >= 3) contours_.push_back(std::move(c));
  }

  P Normal(const P& a, const P& b) const {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len = std::hypot(dx, dy);
    if (len == 0) return {0, 0};
    return {-dy / len * h_, dx / len * h_};
  }

  void Segment(const P& a, const P& b) {
    P n = Normal(a, b);
    if (n.x == 0 && n.y == 0) return;
    Emit({{a.x + n.x, a.y + n.y},
          {b.x + n.x, b.y + n.y},
          {b.x - n.x, b.y - n.y},
          {a.x - n.x, a.y - n.y}});
  }

  void Round(const P& c) {
    std::vector<P> poly;
    for (int i = 0; i < 16; ++i) {
      double a = i * std::numbers::pi / 8;
      poly.push_back({c.x + h_ * std::cos(a), c.y + h_ * std::sin(a)});
    }
    Emit(poly);
  }

  // Smooth turns are closed with bevel triangles, sharp corners rounded.
  void Join(const P& prev, const P& at, const P& next) {
    P n1 = Normal(prev, at), n2 = Normal(at, next);
    double cosTurn = (n1.x * n2.x + n1.y * n2.y) / (h_ * h_);
    if (cosTurn < std::cos(25 * std::numbers::pi / 180)) {
      Round(at);
      return;
    }
    Emit({at, {at.x + n1.x, at.y + n1.y}, {at.x + n2.x, at.y + n2.y}});
    Emit({at, {at.x - n1.x, at.y - n1.y}, {at.x - n2.x, at.y - n2.y}});
  }

  DigitBox box_;
  double h_;
  double sx_ = 1, sy_ = 1;
  std::vector<Contour> contours_;
};

}  // namespace

std::vector<Contour> DigitOutline(int digit, const DigitBox& box) {
  Outliner outliner(box, box.stroke / 2.0);
  for (const Stroke& s : Centrelines(digit)) outliner.Add(s);
  return outliner.Take();
}

}  // namespace lintok::fonts
