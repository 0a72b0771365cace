// SPDX-License-Identifier: Apache-2.0
// Whether the OCR-B face that the readable line of EAN-14 and SSCC is set in
// is installed under its family name "QXOCR-BD".
#pragma once

namespace lintok {

class OcrFontPresence {
 public:
  virtual ~OcrFontPresence() = default;
  virtual bool OcrFaceInstalled() const = 0;
};

}  // namespace lintok
