// SPDX-License-Identifier: Apache-2.0
#include "qt/qt_picture_box.h"

#include <QPainter>

#include "qt/twips.h"

namespace lintok {

QtPictureBox::QtPictureBox(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  setAutoFillBackground(false);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

const LineFont& QtPictureBox::CurrentFont() const {
  auto key = std::make_pair(state_.FontName(), state_.FontSize());
  auto found = fonts_.find(key);
  if (found == fonts_.end()) {
    const double pixels = state_.FontSize() * logicalDpiY() / 72.0;
    found =
        fonts_.emplace(key, LineFont(RawFontOf(QString::fromStdString(state_.FontName()), pixels)))
            .first;
  }
  return found->second;
}

GlyphLine QtPictureBox::Line(std::string_view text) const { return GlyphLine(CurrentFont(), text); }

void QtPictureBox::Cls() {
  printed_.clear();
  state_.Cleared();
  update();
}

double QtPictureBox::TextWidth(std::string_view text) const {
  return PixelsToTwips(Line(text).Width(), logicalDpiX());
}

double QtPictureBox::TextHeight(std::string_view /*text*/) const {
  return PixelsToTwips(Line(" ").Height(), logicalDpiY());
}

void QtPictureBox::Print(std::string_view text) {
  GlyphLine line = Line(text);
  const QPointF at(state_.CurrentX() * logicalDpiX() / kTwipsPerInch,
                   state_.CurrentY() * logicalDpiY() / kTwipsPerInch);
  state_.LinePrinted(PixelsToTwips(line.Height(), logicalDpiY()));
  printed_.push_back({std::move(line), at});
  update();
}

double QtPictureBox::ScaleWidth() const {
  return PixelsToTwips(contentsRect().width(), logicalDpiX());
}

double QtPictureBox::ScaleHeight() const {
  return PixelsToTwips(contentsRect().height(), logicalDpiY());
}

void QtPictureBox::paintEvent(QPaintEvent* event) {
  ++paints_;
  QFrame::paintEvent(event);
  QPainter painter(this);
  const QRect area = contentsRect();
  painter.fillRect(area, Qt::white);
  painter.setClipRect(area);
  painter.setPen(Qt::black);
  for (const Printed& p : printed_) p.line.Draw(painter, area.topLeft() + p.top_left);
}

}  // namespace lintok
