// SPDX-License-Identifier: Apache-2.0
// What a picture box prints with next, as a value: the font and the current
// position, in twips. Clearing the drawing puts the position back at the top
// left; each printed line moves it to the start of the next line.
#pragma once

#include <string>
#include <string_view>

namespace lintok {

class PrintState {
 public:
  const std::string& FontName() const { return font_name_; }
  void SetFontName(std::string_view family) { font_name_.assign(family); }
  double FontSize() const { return font_size_; }
  void SetFontSize(double points) { font_size_ = points; }
  double CurrentX() const { return current_x_; }
  void SetCurrentX(double x) { current_x_ = x; }
  double CurrentY() const { return current_y_; }
  void SetCurrentY(double y) { current_y_ = y; }

  void Cleared() { current_x_ = current_y_ = 0; }
  // A line `height` high has been printed at the current position.
  void LinePrinted(double height) {
    current_x_ = 0;
    current_y_ += height;
  }

 private:
  std::string font_name_ = "Arial";
  double font_size_ = 8;
  double current_x_ = 0;
  double current_y_ = 0;
};

}  // namespace lintok
