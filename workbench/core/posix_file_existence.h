// SPDX-License-Identifier: Apache-2.0
// File existence on a POSIX system: missing only when the system says so.
#pragma once

#include "core/services/file_existence.h"

namespace lintok {

class PosixFileExistence final : public FileExistence {
 public:
  bool IsMissing(const std::string& path) const override;
};

}  // namespace lintok
