// SPDX-License-Identifier: Apache-2.0
#include "qt/twips.h"

#include <QWidget>

namespace lintok {

QRect TwipsRect(const QWidget& widget, int left, int top, int width, int height) {
  const int x_dpi = widget.logicalDpiX();
  const int y_dpi = widget.logicalDpiY();
  // Edges rounded, not sizes, so neighbours in twips stay neighbours in pixels.
  const int x0 = TwipsToPixels(left, x_dpi);
  const int y0 = TwipsToPixels(top, y_dpi);
  const int x1 = TwipsToPixels(left + width, x_dpi);
  const int y1 = TwipsToPixels(top + height, y_dpi);
  return QRect(x0, y0, x1 - x0, y1 - y0);
}

void PlaceInTwips(QWidget& widget, int left, int top, int width, int height) {
  widget.setGeometry(TwipsRect(widget, left, top, width, height));
}

}  // namespace lintok
