// SPDX-License-Identifier: Apache-2.0
// A metafile as the clipboard carries it: the recording with the mapping mode
// and the suggested size of the picture (the METAFILEPICT record). With the
// anisotropic mapping mode the extents are in hundredths of a millimetre.
#pragma once

#include "metafile/metafile.h"

namespace lintok {

inline constexpr int kMappingAnisotropic = 8;

struct MetafilePicture {
  int mapping_mode = kMappingAnisotropic;
  int x_ext = 0;
  int y_ext = 0;
  Metafile metafile;
};

// The picture's logical size: the window extent its recording sets, else
// (1, 1).
struct LogicalSize {
  int cx = 1;
  int cy = 1;
};
LogicalSize PictureLogicalSize(const MetafilePicture& picture);

// Logical units per inch that give the picture its suggested width; 96 when
// it suggests none.
int PictureUnitsPerInch(const MetafilePicture& picture);

}  // namespace lintok
