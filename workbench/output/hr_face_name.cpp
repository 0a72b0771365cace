#include "hr_face_name.h"

namespace lintok {

std::string HrFaceName(int library, int symbology, const OcrFontTest& ocr) {
  if (library == 1 && (symbology == 5 || symbology == 6) && ocr.OcrFaceInstalled())
    return "QXOCR-BD";
  return "Arial";
}

}  // namespace lintok
