#include "hr_face_name.h"

#include "catalogue.h"

namespace lintok {

std::string HrFaceName(int library, int symbology, const OcrFontTest& ocr) {
  if (HasPackagingDigit({library, symbology}) && ocr.OcrFaceInstalled()) return "QXOCR-BD";
  return "Arial";
}

}  // namespace lintok
