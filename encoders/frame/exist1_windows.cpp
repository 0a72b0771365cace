// SPDX-License-Identifier: Apache-2.0
// Exist1 on Windows: does at least one regular file match a path with
// wildcards? Paths separate folders with '\' or '/' and may start with a
// drive ("C:\data\*.txt", "C:*.txt"). The wildcards are matched here, against
// every name of the folder, not by FindFirstFile, whose patterns also match
// short names and read "*.*" as every name; letters match either case, as
// they do in the file system.
#include <windows.h>

#include <string>
#include <string_view>

#include "frame/entry.h"
#include "frame/wildcard.h"
#include "lintok/encoders.h"

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsRegularFile(DWORD attributes) {
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

bool AnyFileMatches(std::string_view path) {
  // `folder` is the path up to its last component, separator or drive colon
  // included, so that folder + name is the file's path.
  std::string_view folder = path, pattern = "*";
  const char last = path.empty() ? '\0' : path.back();
  if (!IsSeparator(last) && last != ':') {
    std::size_t start = path.find_last_of("\\/");
    start = start == std::string_view::npos ? 0 : start + 1;
    if (start == 0 && path.size() > 2 && path[1] == ':') start = 2;  // "C:name"
    folder = path.substr(0, start);
    pattern = path.substr(start);
  }
  if (!lintok::HasWildcard(pattern))
    return IsRegularFile(::GetFileAttributesA(std::string(path).c_str()));

  std::string every_name(folder);
  every_name.push_back('*');
  WIN32_FIND_DATAA entry;
  const HANDLE search = ::FindFirstFileExA(every_name.c_str(), FindExInfoBasic, &entry,
                                           FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return false;
  bool found = false;
  do {
    found = IsRegularFile(entry.dwFileAttributes) &&
            lintok::WildcardMatches(pattern, entry.cFileName, true);
  } while (!found && ::FindNextFileA(search, &entry));
  ::FindClose(search);
  return found;
}

}  // namespace

extern "C" LINTOK_EXPORT int16_t LINTOK_CALL Exist1(const char* path) {
  if (path == nullptr) return 0;
  // A drive without a disk answers "no" instead of asking the user for one.
  DWORD previous = 0;
  const BOOL quiet = ::SetThreadErrorMode(SEM_FAILCRITICALERRORS, &previous);
  const bool found = AnyFileMatches(path);
  if (quiet) ::SetThreadErrorMode(previous, nullptr);
  return found ? -1 : 0;
}
