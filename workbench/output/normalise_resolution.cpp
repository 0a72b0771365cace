// SPDX-License-Identifier: Apache-2.0
#include "output/normalise_resolution.h"

#include <cmath>

namespace lintok {

int NormaliseResolution(int dpi, double screen_twips_per_pixel_y) {
  switch (dpi) {
    case 90:
    case 150:
    case 180:
    case 200:
      return dpi;
    case 300:
    case 600:
    case 1200:
    case 2400:
      return 300;
    case 360:
    case 720:
    case 1440:
    case 2880:
      return 360;
    default:
      if (!(screen_twips_per_pixel_y > 0)) return 96;
      return static_cast<int>(std::nearbyint(1440.0 / screen_twips_per_pixel_y));
  }
}

}  // namespace lintok
