// SPDX-License-Identifier: Apache-2.0
// Draws a font string with FreeType the way a text engine sets one line:
// byte b is code point U+00b, glyphs are placed at their advances, plus pair
// kerning where the engine applies it, outlines are unhinted and anti-aliased.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lintok::fonts {

// One line of text as ink coverage, 0 (none) to 255 (full), rows top down.
struct Raster {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> ink;
  double penStart = 0;  // x of the pen before the first glyph, pixels
  double penEnd = 0;    // x of the pen after the last glyph
  int baseline = 0;     // the row just below the baseline
  double pixelsPerUnit = 0;

  uint8_t At(int x, int y) const { return ink[static_cast<size_t>(y) * width + x]; }
  // Luminance (white paper, black ink) for readers and image files.
  std::vector<uint8_t> Luminance() const;
};

// Word processors and browsers apply a font's pair kerning; many programs
// (spreadsheets, label programs) place glyphs at their advances only.
enum class Kerning { Applied, Ignored };

class TextRasterizer {
 public:
  // Throws std::runtime_error when the file is no usable font.
  explicit TextRasterizer(const std::string& fontPath);
  ~TextRasterizer();
  TextRasterizer(const TextRasterizer&) = delete;
  TextRasterizer& operator=(const TextRasterizer&) = delete;

  // The line box (ascender to descender, all glyph extents) with `margin`
  // white pixels around it. Throws std::length_error for a line of more than
  // 2^28 pixels.
  Raster Draw(std::string_view bytes, double points, int dpi, int margin,
              Kerning kerning = Kerning::Applied) const;

  std::string FamilyName() const;
  int UnitsPerEm() const;

 private:
  struct Library;
  std::unique_ptr<Library> ft_;
};

}  // namespace lintok::fonts
