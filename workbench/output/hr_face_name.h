// SPDX-License-Identifier: Apache-2.0
// The face of the readable line of a metafile copy.
#pragma once

#include <string>

#include "output/ocr_font_presence.h"

namespace lintok {

// "QXOCR-BD" for EAN-14 and SSCC when the OCR-B face is installed, "Arial"
// otherwise.
std::string HrFaceName(int library, int symbology, const OcrFontPresence& ocr);

}  // namespace lintok
