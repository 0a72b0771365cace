// SPDX-License-Identifier: Apache-2.0
// Existence test of a file.
#pragma once

#include <string>

namespace lintok {

class FileExistence {
 public:
  virtual ~FileExistence() = default;
  // True only when the system answers that no such file exists; any other
  // failure counts as present.
  virtual bool IsMissing(const std::string& path) const = 0;
};

}  // namespace lintok
