// SPDX-License-Identifier: Apache-2.0
#include "scan_line.h"

#include <cmath>
#include <sstream>

namespace lintok::fonts::testing {

std::vector<double> Edges(const Raster& raster, int row) {
  std::vector<double> edges;
  if (row < 0 || row >= raster.height) return edges;
  constexpr double kNone = 0.02, kFull = 0.98;
  bool ink = false;
  for (int x = 0; x < raster.width; ++x) {
    const double v = raster.At(x, row) / 255.0;
    if (!ink) {
      if (v >= kFull) {
        edges.push_back(x);
        ink = true;
      } else if (v > kNone) {
        edges.push_back(x + 1 - v);  // the bar covers the right part of the pixel
        ink = true;
      }
    } else {
      if (v <= kNone) {
        edges.push_back(x);
        ink = false;
      } else if (v < kFull) {
        edges.push_back(x + v);  // the bar covers the left part
        ink = false;
      }
    }
  }
  if (ink) edges.push_back(raster.width);
  return edges;
}

Measured Measure(const Raster& raster, int row, double modulePixels) {
  Measured m;
  m.edges = Edges(raster, row);
  for (size_t i = 1; i < m.edges.size(); ++i) {
    m.elements.push_back((m.edges[i] - m.edges[i - 1]) / modulePixels);
  }
  if (!m.edges.empty()) {
    m.leftQuietZone = (m.edges.front() - raster.penStart) / modulePixels;
    m.rightQuietZone = (raster.penEnd - m.edges.back()) / modulePixels;
  }
  return m;
}

namespace {

std::string Show(const std::vector<double>& v) {
  std::ostringstream s;
  s.precision(2);
  for (double x : v) s << std::fixed << x << ' ';
  return s.str();
}

}  // namespace

::testing::AssertionResult DrawsPattern(const Measured& measured, const ExpectedSymbol& expected,
                                        double modulePixels, double tolerancePixels) {
  if (!expected.error.empty()) return ::testing::AssertionFailure() << expected.error;
  if (measured.elements.size() != expected.elements.size()) {
    return ::testing::AssertionFailure()
           << measured.elements.size() << " bars and spaces, expected " << expected.elements.size()
           << "\n  expected " << Show(expected.elements) << "\n  measured "
           << Show(measured.elements);
  }
  double modules = 0;
  for (size_t i = 0; i < expected.elements.size(); ++i) {
    modules += expected.elements[i];
    const double at = measured.edges[i + 1] - measured.edges[0];
    if (std::abs(at - modules * modulePixels) > tolerancePixels) {
      return ::testing::AssertionFailure()
             << "edge " << i + 1 << " at " << at / modulePixels << " modules, expected " << modules
             << "\n  expected " << Show(expected.elements) << "\n  measured "
             << Show(measured.elements);
    }
  }
  // A hair of slack for the rounding of glyph positions to 1/64 pixel.
  const double slack = 0.05;
  if (measured.leftQuietZone < expected.leftQuietZone - slack ||
      measured.rightQuietZone < expected.rightQuietZone - slack) {
    return ::testing::AssertionFailure()
           << "quiet zones " << measured.leftQuietZone << " and " << measured.rightQuietZone
           << " modules, expected at least " << expected.leftQuietZone << " and "
           << expected.rightQuietZone;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace lintok::fonts::testing
