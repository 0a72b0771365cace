// SPDX-License-Identifier: Apache-2.0
// What a Bit Map or Metafile copy draws: the font string of the data, the
// readable line and its point size, by symbology.
#pragma once

#include <string>

#include "core/services/encoder_libraries.h"

namespace lintok {

struct CopyStrings {
  std::string bars;  // font string
  std::string hr;    // readable line
  int hr_size = 12;  // points
};

struct CopySymbology {
  int dll_no = 0;
  int symbology = 1;
  std::string bar_font_name;
  bool show_check = false;   // the check character stays in the readable line
  unsigned char mark = 140;  // ends every code entry's label
};

CopyStrings EncodeForCopy(EncoderLibraries& encoders, const CopySymbology& symbology,
                          const std::string& data);

}  // namespace lintok
