// SPDX-License-Identifier: Apache-2.0
// The font families installed in the system, as fontconfig reports them.
#pragma once

#include "core/services/font_families.h"

namespace lintok {

class FontconfigFamilies final : public FontFamilies {
 public:
  // Each family once, in the order of fontconfig's set of system fonts
  // (fonts a program registers for itself alone are not installed fonts).
  std::vector<std::string> InstalledFamilies() const override;
};

}  // namespace lintok
