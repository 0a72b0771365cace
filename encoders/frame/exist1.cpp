// SPDX-License-Identifier: Apache-2.0
// Exist1: does at least one regular file match a path with wildcards?
// (POSIX paths; exist1_windows.cpp takes Windows paths.)
#include <dirent.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <string_view>

#include "frame/entry.h"
#include "frame/wildcard.h"
#include "lintok/encoders.h"

namespace {

bool IsRegularFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool AnyFileMatches(const std::string& path) {
  std::string folder, pattern;
  char last = path.empty() ? '\0' : path.back();
  if (last == '/' || last == ':' || last == '\\') {
    // A folder: any file in it.
    folder = path.substr(0, path.size() - 1);
    if (folder.empty()) folder = last == '/' ? "/" : ".";
    pattern = "*";
  } else {
    std::size_t slash = path.rfind('/');
    folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    pattern = slash == std::string::npos ? path : path.substr(slash + 1);
  }
  if (pattern.empty()) return false;
  if (!lintok::HasWildcard<char>(pattern)) return IsRegularFile(path);

  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return false;
  bool found = false;
  std::string prefix = folder == "/" ? "/" : folder + "/";
  while (!found) {
    const dirent* entry = ::readdir(dir);
    if (entry == nullptr) break;
    std::string_view name = entry->d_name;
    if (name == "." || name == ".." ||
        !lintok::WildcardMatches<char>(pattern, name, std::equal_to<>()))
      continue;
    found = entry->d_type == DT_REG || ((entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) &&
                                        IsRegularFile(prefix + std::string(name)));
  }
  ::closedir(dir);
  return found;
}

}  // namespace

extern "C" LINTOK_EXPORT int16_t LINTOK_CALL Exist1(const char* path) {
  if (path == nullptr) return 0;
  return AnyFileMatches(path) ? -1 : 0;
}
