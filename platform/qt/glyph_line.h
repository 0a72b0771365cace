// SPDX-License-Identifier: Apache-2.0
// One line of 8-bit text laid out glyph by glyph in one font: byte b draws
// the glyph the font maps to U+00b, with the font's own advances and pair
// kerning, and no other shaping and no fallback to another font. That is how a barcode font
// string must be drawn (bytes such as 173 or 128 to 159 are glyphs of the
// font there, not soft hyphens or controls), and the preview draws its title
// the same way.
#pragma once

#include <QGlyphRun>
#include <QPointF>
#include <QRawFont>
#include <string_view>

#include "qt/line_font.h"

class QPainter;

namespace lintok {

// The font `family` at `pixel_size` pixels; when the family is not installed,
// the font the system puts in its place.
QRawFont RawFontOf(const QString& family, double pixel_size);

class GlyphLine {
 public:
  GlyphLine(const LineFont& font, std::string_view bytes);

  double Width() const { return width_; }
  double Height() const;
  // Draws the line with the top of its font's ascent at `top_left`.
  void Draw(QPainter& painter, QPointF top_left) const;
  const QGlyphRun& Run() const { return run_; }

 private:
  QRawFont font_;
  QGlyphRun run_;
  double width_ = 0;
};

}  // namespace lintok
