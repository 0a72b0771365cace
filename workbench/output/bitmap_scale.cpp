// SPDX-License-Identifier: Apache-2.0
#include "output/bitmap_scale.h"

#include <algorithm>
#include <cmath>

namespace lintok {

BarGrid BarGridOf(std::string_view family) {
  if (family.substr(0, 6) == "EANUPC") return {24.0 / 2566, 1};
  return {1.0 / 24, 2};
}

BitmapScale ChooseBitmapScale(double points, BarGrid grid, double screen_dpi, double width_twips,
                              double height_twips) {
  constexpr double kPointsPerInch = 72, kTwipsPerInch = 1440;
  const double module_inches = points / kPointsPerInch * grid.module_per_em;
  const int step = std::max(1, grid.multiple);
  const int least = (kLeastPixelsPerModule + step - 1) / step * step;
  if (!(module_inches > 0) || !(screen_dpi > 0) || !(width_twips >= 0) || !(height_twips >= 0))
    return {};
  const double on_screen = module_inches * screen_dpi;
  int pixels =
      std::max(least, step * static_cast<int>(std::min(std::nearbyint(on_screen / step), 1e6)));
  // Modules across and down the picture; a part of one takes a pixel.
  const double across = width_twips / kTwipsPerInch / module_inches;
  const double down = height_twips / kTwipsPerInch / module_inches;
  auto fits = [&](int n) {
    const double w = std::ceil(across * n), h = std::ceil(down * n);
    return w <= kMostBitmapSide && h <= kMostBitmapSide &&
           w * h <= static_cast<double>(kMostBitmapPixels);
  };
  // The most that fits, found straight away, then made sure of whole pixels.
  double most = 1e6;
  if (across > 0) most = std::min(most, kMostBitmapSide / across);
  if (down > 0) most = std::min(most, kMostBitmapSide / down);
  if (across * down > 0) most = std::min(most, std::sqrt(kMostBitmapPixels / (across * down)));
  pixels = std::max(least, std::min(pixels, static_cast<int>(most) / step * step));
  while (pixels > least && !fits(pixels)) pixels -= step;
  if (!fits(pixels)) return {};
  return {pixels, pixels / module_inches};
}

}  // namespace lintok
