// SPDX-License-Identifier: Apache-2.0
#include "metafile/metafile_picture.h"

#include <cmath>
#include <variant>

namespace lintok {

LogicalSize PictureLogicalSize(const MetafilePicture& picture) {
  LogicalSize size;
  for (const MetafileRecord& r : picture.metafile.Records()) {
    if (const auto* e = std::get_if<record::SetWindowExt>(&r)) {
      if (e->cx > 0) size.cx = e->cx;
      if (e->cy > 0) size.cy = e->cy;
    }
  }
  return size;
}

int PictureUnitsPerInch(const MetafilePicture& picture) {
  constexpr double kHundredthsMmPerInch = 2540.0;
  if (picture.x_ext <= 0) return 96;
  const double units = PictureLogicalSize(picture).cx * kHundredthsMmPerInch / picture.x_ext;
  const long rounded = std::lround(units);
  return rounded < 1 ? 1 : rounded > 65535 ? 65535 : static_cast<int>(rounded);
}

}  // namespace lintok
