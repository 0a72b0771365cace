// SPDX-License-Identifier: Apache-2.0
// A drawn barcode as a reader sees it: 8-bit grey pixels, rows top down.
#pragma once

#include <string>
#include <vector>

namespace lintok {

struct GreyPicture {
  std::string form;  // "png", "svg", "wmf", "emf" or "bitmap" (drawn in memory only)
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;
};

}  // namespace lintok
