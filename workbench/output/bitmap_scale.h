// SPDX-License-Identifier: Apache-2.0
// The resolution a barcode is drawn into pixels at, for a picture that
// someone else prints or reads: every module the same whole number of pixels
// (two at least), so that bar edges fall on pixel edges, and the resolution
// given with the picture so that it prints at the barcode's true size.
#pragma once

#include <string_view>

namespace lintok {

// The largest bitmap drawn: pixels a side, and pixels in all.
inline constexpr int kMostBitmapSide = 16384;
inline constexpr long long kMostBitmapPixels = 1LL << 24;
inline constexpr int kLeastPixelsPerModule = 2;

// How a barcode family's bars are laid out: its narrow module as a part of
// its em, and the multiple of pixels a module takes for every bar and space
// to be whole pixels.
struct BarGrid {
  double module_per_em = 0;
  int multiple = 1;
};
// The linear families: a module of 1/24 em, and wide elements of 2.5 modules,
// so an even number of pixels a module. The EAN/UPC family: 24/2566 em (100
// points give the nominal 0.33 mm), every element whole modules.
BarGrid BarGridOf(std::string_view family);

struct BitmapScale {
  int pixels_per_module = 0;  // 0: no scale fits the largest bitmap
  double dpi = 0;             // dots per inch that give the module those pixels
};

// The scale for a barcode set at `points` in a family of `grid`, on a picture
// `width_twips` by `height_twips`: the whole number of pixels (a multiple of
// the grid's) nearest the module at `screen_dpi`, two at least, and fewer
// where the picture would otherwise be too large.
BitmapScale ChooseBitmapScale(double points, BarGrid grid, double screen_dpi, double width_twips,
                              double height_twips);

}  // namespace lintok
