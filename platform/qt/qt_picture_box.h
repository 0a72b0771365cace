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
#include "qt/glyph_line.h"

namespace lintok {

class QtPictureBox final : public QFrame, public PictureBox {
 public:
  explicit QtPictureBox(QWidget* parent = nullptr);

  void Cls() override;
  std::string FontName() const override { return font_name_; }
  void SetFontName(std::string_view family) override { font_name_.assign(family); }
  double FontSize() const override { return font_size_; }
  void SetFontSize(double points) override { font_size_ = points; }
  double TextWidth(std::string_view text) const override;
  double TextHeight(std::string_view text) const override;
  double CurrentX() const override { return current_x_; }
  void SetCurrentX(double x) override { current_x_ = x; }
  double CurrentY() const override { return current_y_; }
  void SetCurrentY(double y) override { current_y_ = y; }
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
  struct Font {
    QRawFont raw;
    PairKerning kerning;
  };
  const Font& CurrentFont() const;
  GlyphLine Line(std::string_view text) const;

  std::string font_name_ = "Arial";
  double font_size_ = 8;
  double current_x_ = 0;
  double current_y_ = 0;
  std::vector<Printed> printed_;
  mutable std::map<std::pair<std::string, double>, Font> fonts_;
  long paints_ = 0;
};

}  // namespace lintok
