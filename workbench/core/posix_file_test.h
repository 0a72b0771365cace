// File existence on a POSIX system: missing only when the system says so.
#pragma once

#include "services/file_test.h"

namespace lintok {

class PosixFileTest final : public FileTest {
 public:
  bool IsMissing(const std::string& path) const override;
};

}  // namespace lintok
