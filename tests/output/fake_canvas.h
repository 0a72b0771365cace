// SPDX-License-Identifier: Apache-2.0
// A copy canvas with fixed metrics, for the copy's decisions: every byte of the
// text faces (Arial, QXOCR-BD) is 6 pixels wide, of any other face 10; a cell
// is as high as the font; 15 twips a pixel. It keeps a log of what was done to it.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "output/copy_canvas.h"

namespace lintok::testing {

class FakeCanvas final : public CopyCanvas {
 public:
  void Cls() override { log.push_back("Cls"); }
  std::string FontName() const override { return font_name; }
  void SetFontName(std::string_view family) override { font_name.assign(family); }
  double FontSize() const override { return font_size; }
  void SetFontSize(double points) override { font_size = points; }
  double TextWidth(std::string_view text) const override {
    return 150.0 * static_cast<double>(text.size());
  }
  double TextHeight(std::string_view) const override { return font_size * 20; }
  double CurrentX() const override { return x; }
  void SetCurrentX(double value) override { x = value; }
  double CurrentY() const override { return y; }
  void SetCurrentY(double value) override { y = value; }
  void Print(std::string_view text) override {
    log.push_back("Print " + std::to_string(static_cast<int>(x)) + ',' +
                  std::to_string(static_cast<int>(y)) + ' ' + std::string(text));
  }
  double ScaleWidth() const override { return width; }
  double ScaleHeight() const override { return height; }
  void SetWidth(double twips) override { width = twips; }
  void SetHeight(double twips) override { height = twips; }
  void Refresh() override { log.push_back("Refresh"); }
  void SetResolution(double value) override { dpi = value; }
  void SelectFont(const LogFont& font) override { selected = font; }
  TextExtent GetTextExtent(std::string_view text) const override {
    const int per_byte = selected.face == "Arial" || selected.face == "QXOCR-BD" ? 6 : 10;
    measured.push_back(std::string(text));
    return {per_byte * static_cast<int>(text.size()), std::abs(selected.height)};
  }
  void PlayMetafile(const Metafile& metafile) override {
    log.push_back("Play " + std::to_string(metafile.Records().size()));
  }
  double TwipsPerPixelX() const override { return 15; }
  double TwipsPerPixelY() const override { return 15; }

  std::string font_name;
  double font_size = 8;
  double x = 0, y = 0, width = 0, height = 0, dpi = 0;
  LogFont selected;
  std::vector<std::string> log;
  mutable std::vector<std::string> measured;
};

}  // namespace lintok::testing
