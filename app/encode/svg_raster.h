// SPDX-License-Identifier: Apache-2.0
// An SVG drawn into pixels by an SVG renderer of its own, as another program
// would draw the file.
#pragma once

#include <string_view>

#include "grey_picture.h"

namespace lintok {

// `svg` at `dpi` dots per inch of its stated size, or fewer where that would
// exceed 16384 pixels a side; an empty picture when it
// cannot be drawn (or the renderer, loaded on the first call, is missing).
GreyPicture RasteriseSvg(std::string_view svg, double dpi = 192);

}  // namespace lintok
