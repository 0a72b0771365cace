// What the metafile forms need to know of the fonts a recording names, in
// the recording's logical units: where glyphs go and what they look like.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "metafile/log_font.h"

namespace lintok {

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // The em of the font whose character cell is `font.height` high.
  virtual double EmHeight(const LogFont& font) const = 0;
  // Distance from the top of the cell to the baseline.
  virtual double Ascent(const LogFont& font) const = 0;
  // Advance of each byte in turn, pair kerning included.
  virtual std::vector<double> Advances(const LogFont& font, std::string_view bytes) const = 0;
  // The glyphs' outlines as SVG path data, the baseline's left end at (x, y);
  // empty when the font's outlines are not at hand.
  virtual std::string OutlinePath(const LogFont& /*font*/, std::string_view /*bytes*/, double /*x*/,
                                  double /*y*/) const {
    return {};
  }
};

// Proportions of an ordinary text face, for writing a form without the fonts:
// the em as high as the cell, the baseline at four fifths, glyphs 0.6 em wide.
class NominalTextMetrics final : public TextMetrics {
 public:
  double EmHeight(const LogFont& font) const override { return font.height; }
  double Ascent(const LogFont& font) const override { return 0.8 * font.height; }
  std::vector<double> Advances(const LogFont& font, std::string_view bytes) const override {
    return std::vector<double>(bytes.size(), 0.6 * font.height);
  }
};

}  // namespace lintok
