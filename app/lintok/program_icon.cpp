// SPDX-License-Identifier: Apache-2.0
#include "program_icon.h"

#include <QPainter>

namespace lintok {

QPixmap ProgramIconPixmap(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const double unit = size / 32.0;
  painter.setPen(QPen(QColor(40, 40, 40), unit));
  painter.setBrush(QColor(255, 255, 224));
  painter.drawRoundedRect(QRectF(1.5 * unit, 4.5 * unit, 29 * unit, 23 * unit), 3 * unit, 3 * unit);
  // Bars of 1 to 3 modules, as a barcode has them.
  static constexpr int kBars[] = {1, -1, 1, -2, 3, -1, 1, -1, 2, -2, 1, -1, 3, -1, 1, -2, 1};
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  double x = 5 * unit;
  for (int bar : kBars) {
    const double width = std::abs(bar) * unit;
    if (bar > 0) painter.drawRect(QRectF(x, 8 * unit, width, 16 * unit));
    x += width;
  }
  return pixmap;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64}) icon.addPixmap(ProgramIconPixmap(size));
  return icon;
}

}  // namespace lintok
