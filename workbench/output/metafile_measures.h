// SPDX-License-Identifier: Apache-2.0
// The arithmetic of a metafile copy. Every rounding goes to the nearest
// integer, halves to the even one.
#pragma once

namespace lintok {

int RoundHalfEvenToInt(double value);

// Cell height of a font of `points` for a resolution of `res` dots per inch.
int FontHeight(int res, double points);

// Spaces that centre a readable line `tw` wide under or over bars `bw` wide,
// a space being `sw` wide; 0 when the line is as wide as the bars or wider.
int Pad(int bw, int tw, int sw);

// The clipboard picture's extents, in hundredths of a millimetre, from the
// logical size of the drawing, `res` logical units to the inch: the size the
// drawing prints at.
struct PictureExtents {
  int x = 0;
  int y = 0;
};
PictureExtents MetafileExtents(int res, int bw, int bh, int th);

}  // namespace lintok
