// Exist1: does at least one regular file match a path with wildcards?
#include <dirent.h>
#include <sys/stat.h>

#include <string>
#include <string_view>

#include "entry.h"
#include "lintok/encoders.h"

namespace {

// '*' matches any run of characters, '?' any one character; everything else
// matches itself. Iterative, with one backtrack point, so no input can make it slow.
bool Matches(std::string_view pattern, std::string_view name) {
  std::size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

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
  if (pattern.find_first_of("*?") == std::string::npos) return IsRegularFile(path);

  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return false;
  bool found = false;
  std::string prefix = folder == "/" ? "/" : folder + "/";
  while (!found) {
    const dirent* entry = ::readdir(dir);
    if (entry == nullptr) break;
    std::string_view name = entry->d_name;
    if (name == "." || name == ".." || !Matches(pattern, name)) continue;
    found = entry->d_type == DT_REG || ((entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) &&
                                        IsRegularFile(prefix + std::string(name)));
  }
  ::closedir(dir);
  return found;
}

}  // namespace

extern "C" LINTOK_EXPORT int16_t Exist1(const char* path) {
  if (path == nullptr) return 0;
  return AnyFileMatches(path) ? -1 : 0;
}
