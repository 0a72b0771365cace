// SPDX-License-Identifier: Apache-2.0
// PNG files of the copy canvas in the fewest bits that hold the picture: one
// bit a pixel when it is pure black and white, 8-bit grey when glyph edges
// are smoothed, 8-bit colour only when it has colour. Rows go through the
// "up" filter (bars make most rows equal to the one above, which leaves
// zeros) and are deflated as runs and copies of the row above into the zlib
// stream of the IDAT chunks (deflate/row_deflate.h; PNG: RFC 2083, ISO/IEC 15948).
// One writer keeps its buffers from picture to picture.
#pragma once

#include <QImage>
#include <string>
#include <vector>

#include "deflate/row_deflate.h"

namespace lintok {

class CompactPng {
 public:
  // The PNG bytes of `image` (any format Qt can convert to RGB32), with its
  // resolution; empty when the image is null.
  const std::string& Encode(const QImage& image);

  // The picture of the last Encode as 8-bit grey, rows top down without
  // padding (for colour pictures, their luminance).
  const std::vector<unsigned char>& Grey() const { return grey_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  void Chunk(const char type[4], const unsigned char* data, std::size_t size);
  int width_ = 0;
  int height_ = 0;
  std::vector<unsigned char> grey_;
  std::vector<char> same_;                 // by row: equal to the row above
  std::vector<char> repeats_;              // by row: filtered, equal to the row above
  std::vector<unsigned char> raw_;         // filtered rows, each behind its filter byte
  std::vector<unsigned char> compressed_;  // the IDAT data
  RowDeflate deflate_;
  std::string out_;
};

}  // namespace lintok
