// SPDX-License-Identifier: Apache-2.0
#include "copy/fontconfig_ocr_presence.h"

#include <fontconfig/fontconfig.h>

#include <string_view>

namespace lintok {
namespace {

bool IsOcrBFamily(std::string_view family) {
  for (std::string_view name : {"QXOCR-BD", "OCR B", "OCR-B", "OCRB"})
    if (family.substr(0, name.size()) == name) return true;
  return false;
}

}  // namespace

bool FontconfigOcrPresence::OcrFaceInstalled() const {
  if (FcInit() == FcFalse) return false;
  FcConfig* config = FcConfigGetCurrent();  // the program's own, as Qt uses it
  bool found = false;
  FcPattern* pattern = FcPatternCreate();
  if (pattern != nullptr) {
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("QXOCR-BD"));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    if (match != nullptr) {
      FcChar8* family = nullptr;
      for (int i = 0; !found && FcPatternGetString(match, FC_FAMILY, i, &family) == FcResultMatch;
           ++i)
        found = IsOcrBFamily(reinterpret_cast<const char*>(family));
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
  }
  return found;
}

}  // namespace lintok
