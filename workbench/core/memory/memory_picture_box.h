// SPDX-License-Identifier: Apache-2.0
// A picture box held in memory: it keeps what was printed since it was last
// cleared, and measures text with a rule that can be chosen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/controls/picture_box.h"
#include "core/controls/print_state.h"

namespace lintok {

class MemoryPictureBox final : public PictureBox {
 public:
  struct Printed {
    std::string font;
    double size;
    double x;
    double y;
    std::string text;
  };
  // Width of `text` in `font` at `size` points.
  using Measure = std::function<double(std::string_view font, double size, std::string_view text)>;

  // A box of `width` x `height` twips; text is measured as 12 twips per
  // point and character until SetMeasure chooses another rule.
  MemoryPictureBox(double width = 6135, double height = 1575);

  void Cls() override;
  std::string FontName() const override { return state_.FontName(); }
  void SetFontName(std::string_view family) override { state_.SetFontName(family); }
  double FontSize() const override { return state_.FontSize(); }
  void SetFontSize(double points) override { state_.SetFontSize(points); }
  double TextWidth(std::string_view text) const override {
    return measure_(state_.FontName(), state_.FontSize(), text);
  }
  double TextHeight(std::string_view) const override { return state_.FontSize() * 20; }
  double CurrentX() const override { return state_.CurrentX(); }
  void SetCurrentX(double x) override { state_.SetCurrentX(x); }
  double CurrentY() const override { return state_.CurrentY(); }
  void SetCurrentY(double y) override { state_.SetCurrentY(y); }
  void Print(std::string_view text) override;
  double ScaleWidth() const override { return width_; }
  double ScaleHeight() const override { return height_; }

  void SetMeasure(Measure measure) { measure_ = std::move(measure); }
  const std::vector<Printed>& Drawing() const { return drawing_; }
  int Clearings() const { return clearings_; }

 private:
  double width_;
  double height_;
  Measure measure_;
  PrintState state_;
  std::vector<Printed> drawing_;
  int clearings_ = 0;
};

}  // namespace lintok
