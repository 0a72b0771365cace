// SPDX-License-Identifier: Apache-2.0
// The font families installed in the system.
#pragma once

#include <string>
#include <vector>

namespace lintok {

class FontFamilies {
 public:
  virtual ~FontFamilies() = default;
  // Every family name, in the order the system reports them.
  virtual std::vector<std::string> InstalledFamilies() const = 0;
};

}  // namespace lintok
