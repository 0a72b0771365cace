// SPDX-License-Identifier: Apache-2.0
#include "output/hr_face_name.h"

#include "core/catalogue.h"

namespace lintok {

std::string HrFaceName(int library, int symbology, const OcrFontPresence& ocr) {
  if (HasPackagingDigit({library, symbology}) && ocr.OcrFaceInstalled()) return "QXOCR-BD";
  return "Arial";
}

}  // namespace lintok
