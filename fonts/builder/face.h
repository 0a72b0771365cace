// SPDX-License-Identifier: Apache-2.0
// A font face as the builder assembles it: polygon glyphs in font units, the
// character map and pair kerning. Glyph 0 is .notdef.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace lintok::fonts {

struct Point {
  int x = 0;
  int y = 0;
};

// A closed polygon of on-curve points, clockwise (y grows upwards).
using Contour = std::vector<Point>;

struct Glyph {
  std::vector<Contour> contours;
  int advance = 0;
  bool overlapping = false;  // contours overlap and are meant as their union
};

struct KernPair {
  uint16_t left = 0;  // glyph indices
  uint16_t right = 0;
  int value = 0;  // font units added to the advance of `left`
};

struct Face {
  std::string family;
  int unitsPerEm = 2048;
  int ascender = 0;
  int descender = 0;  // negative below the baseline
  std::vector<Glyph> glyphs;
  std::map<uint16_t, uint16_t> cmap;  // Unicode code point -> glyph index
  std::vector<KernPair> kerning;

  // Appends a glyph and returns its index.
  uint16_t Add(Glyph glyph) {
    glyphs.push_back(std::move(glyph));
    return static_cast<uint16_t>(glyphs.size() - 1);
  }
  // Adds a glyph drawn by one code point.
  uint16_t Add(uint16_t codePoint, Glyph glyph) {
    uint16_t index = Add(std::move(glyph));
    cmap[codePoint] = index;
    return index;
  }
};

// Rectangle [x0, x1] x [y0, y1] as a clockwise contour.
inline Contour Rectangle(int x0, int y0, int x1, int y1) {
  return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
}

}  // namespace lintok::fonts
