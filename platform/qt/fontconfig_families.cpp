// SPDX-License-Identifier: Apache-2.0
#include "qt/fontconfig_families.h"

#include <fontconfig/fontconfig.h>

#include <unordered_set>

namespace lintok {

std::vector<std::string> FontconfigFamilies::InstalledFamilies() const {
  std::vector<std::string> families;
  if (FcInit() == FcFalse) return families;
  FcConfig* config = FcConfigReference(nullptr);
  if (config == nullptr) return families;
  if (FcFontSet* set = FcConfigGetFonts(config, FcSetSystem); set != nullptr) {
    std::unordered_set<std::string> seen;
    for (int i = 0; i < set->nfont; ++i) {
      FcChar8* family = nullptr;
      if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch) continue;
      std::string name(reinterpret_cast<const char*>(family));
      if (seen.insert(name).second) families.push_back(std::move(name));
    }
  }
  FcConfigDestroy(config);
  return families;
}

}  // namespace lintok
