// SPDX-License-Identifier: Apache-2.0
// A drawing surface that prints lines of text at a current position, in
// twips. Text is 8-bit: each byte is one glyph of the current font.
#pragma once

#include <string>
#include <string_view>

namespace lintok {

class PictureBox {
 public:
  virtual ~PictureBox() = default;

  // Erases the drawing.
  virtual void Cls() = 0;

  virtual std::string FontName() const = 0;
  virtual void SetFontName(std::string_view family) = 0;
  virtual double FontSize() const = 0;
  virtual void SetFontSize(double points) = 0;

  // Extent of `text` in the current font.
  virtual double TextWidth(std::string_view text) const = 0;
  virtual double TextHeight(std::string_view text) const = 0;

  virtual double CurrentX() const = 0;
  virtual void SetCurrentX(double x) = 0;
  virtual double CurrentY() const = 0;
  virtual void SetCurrentY(double y) = 0;

  // Draws `text` with its top left at the current position.
  virtual void Print(std::string_view text) = 0;

  // Size of the drawing area.
  virtual double ScaleWidth() const = 0;
  virtual double ScaleHeight() const = 0;
};

}  // namespace lintok
