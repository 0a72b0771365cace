// SPDX-License-Identifier: Apache-2.0
// The OCR-B test through fontconfig: the family "QXOCR-BD" resolves to an
// OCR-B face (the alias we install with the fonts names Debian's OCR-B face
// so), not to a substitute.
#pragma once

#include "output/ocr_font_presence.h"

namespace lintok {

class FontconfigOcrPresence final : public OcrFontPresence {
 public:
  bool OcrFaceInstalled() const override;
};

}  // namespace lintok
