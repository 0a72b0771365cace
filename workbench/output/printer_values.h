// SPDX-License-Identifier: Apache-2.0
// The default printer's values that the metafile copy sizes its fonts and
// its canvas by; 0 until a printer has been read.
#pragma once

#include <cstdint>

namespace lintok {

struct PrinterValues {
  std::int32_t PrinterResY = 0;  // vertical dots per inch
  float PaperWidth = 0;          // physical page, tenths of a millimetre
  float PaperHeight = 0;
};

}  // namespace lintok
