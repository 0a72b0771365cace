// SPDX-License-Identifier: Apache-2.0
#include "core/posix_file_existence.h"

#include <sys/stat.h>

#include <cerrno>

namespace lintok {

bool PosixFileExistence::IsMissing(const std::string& path) const {
  struct stat status {};
  if (stat(path.c_str(), &status) == 0) return false;
  return errno == ENOENT || errno == ENOTDIR;
}

}  // namespace lintok
