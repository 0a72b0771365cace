// SPDX-License-Identifier: Apache-2.0
// Printing one line centred across a width of a picture box.
#pragma once

#include <string_view>

#include "core/controls/picture_box.h"
#include "core/rounding.h"

namespace lintok {

// The size classes of PrintCentred.
enum PrintSizeClass : int {
  kShrinkToFit = 0,  // 48 points, reduced to fit the width
  kRetailSize = 1,   // 84 points
  kTitleSize = 2,    // 14 points
};

// Prints `text` centred across `width` from `left`, its top at `top`, after
// setting the font size by `size_class`: 2 gives 14 points, 1 gives 84, and 0
// gives 48 reduced to 36, 24 or 18 when the text is wider than 1, 1.3 or 1.9
// times the width. Any other size class keeps the size.
void PrintCentred(PictureBox& box, int size_class, double left, double top, double width,
                  std::string_view text);

}  // namespace lintok
