// SPDX-License-Identifier: Apache-2.0
// Window geometry is designed in twips (1/1440 inch) and placed in pixels by
// the screen's logical resolution, so that it scales on high-density screens.
#pragma once

#include <QRect>
#include <cmath>

class QWidget;

namespace lintok {

inline constexpr double kTwipsPerInch = 1440.0;

inline int TwipsToPixels(double twips, int dots_per_inch) {
  return static_cast<int>(std::lround(twips * dots_per_inch / kTwipsPerInch));
}

inline double PixelsToTwips(double pixels, int dots_per_inch) {
  return dots_per_inch > 0 ? pixels * kTwipsPerInch / dots_per_inch : 0.0;
}

// The rectangle (left, top, width, height in twips) in pixels of `widget`'s
// horizontal and vertical logical resolution.
QRect TwipsRect(const QWidget& widget, int left, int top, int width, int height);

// Places `widget` at a rectangle in twips inside its parent.
void PlaceInTwips(QWidget& widget, int left, int top, int width, int height);

}  // namespace lintok
