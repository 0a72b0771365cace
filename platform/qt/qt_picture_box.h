// SPDX-License-Identifier: Apache-2.0
// The picture box over a QFrame: it keeps the lines printed into it since it
// was last cleared and paints them, each in the font it was printed in.
// Positions and sizes are in twips.
#pragma once

#include <QFrame>
#include <QRawFont>
#include <map>
#include <string>
#include <vector>

#include "core/controls/picture_box.h"
#include "core/controls/print_state.h"
#include "qt/glyph_line.h"

namespace lintok {

class QtPictureBox final : public QFrame, public PictureBox {
 public:
  explicit QtPictureBox(QWidget* parent = nullptr);

  void Cls() override;
  std::string FontName() const override { return state_.FontName(); }
  void SetFontName(std::string_view family) override { state_.SetFontName(family); }
  double FontSize() const override { return state_.FontSize(); }
  void SetFontSize(double points) override { state_.SetFontSize(points); }
  double TextWidth(std::string_view text) const override;
  double TextHeight(std::string_view text) const override;
  double CurrentX() const override { return state_.CurrentX(); }
  void SetCurrentX(double x) override { state_.SetCurrentX(x); }
  double CurrentY() const override { return state_.CurrentY(); }
  void SetCurrentY(double y) override { state_.SetCurrentY(y); }
  void Print(std::string_view text) override;
  double ScaleWidth() const override;
  double ScaleHeight() const override;

  // Times the drawing was painted on the screen.
  long Paints() const { return paints_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Printed {
    GlyphLine line;
    QPointF top_left;  // pixels inside the drawing area
  };
  const LineFont& CurrentFont() const;
  GlyphLine Line(std::string_view text) const;

  PrintState state_;
  std::vector<Printed> printed_;
  mutable std::map<std::pair<std::string, double>, LineFont> fonts_;
  long paints_ = 0;
};

}  // namespace lintok
