// SPDX-License-Identifier: Apache-2.0
// The resolution metafile font heights are computed for, from the default
// printer's: printer resolutions of a family map to its base resolution,
// anything else (0 without a printer) to the screen's.
#pragma once

namespace lintok {

// `screen_twips_per_pixel_y`: the screen's vertical twips per pixel.
int NormaliseResolution(int dpi, double screen_twips_per_pixel_y);

}  // namespace lintok
