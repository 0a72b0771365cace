// SPDX-License-Identifier: Apache-2.0
// Exist1 on Windows: does at least one regular file match a path with
// wildcards? Paths separate folders with '\' or '/' and may start with a
// drive ("C:\data\*.txt", "C:*.txt"). The path is taken in the ANSI code
// page and worked on as the system's UTF-16 names. The wildcards are matched
// here, against every name of the folder, not by FindFirstFile, whose
// patterns also match short names and read "*.*" as every name; characters
// match as the file system matches names, by the system's ordinal comparison
// without case ("É" matches "é").
#include <windows.h>

#include <string>
#include <string_view>

#include "frame/entry.h"
#include "frame/wildcard.h"
#include "lintok/encoders.h"

namespace {

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

bool IsRegularFile(DWORD attributes) {
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

// The ANSI path as UTF-16; empty when it cannot be converted.
std::wstring Wide(const char* path) {
  const int length = ::MultiByteToWideChar(CP_ACP, 0, path, -1, nullptr, 0);
  if (length <= 1) return {};
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  if (::MultiByteToWideChar(CP_ACP, 0, path, -1, wide.data(), length) != length) return {};
  wide.pop_back();  // the terminating zero
  return wide;
}

bool SameIgnoringCase(wchar_t a, wchar_t b) {
  return a == b || ::CompareStringOrdinal(&a, 1, &b, 1, TRUE) == CSTR_EQUAL;
}

bool AnyFileMatches(std::wstring_view path) {
  // `folder` is the path up to its last component, separator or drive colon
  // included, so that folder + name is the file's path.
  std::wstring_view folder = path, pattern = L"*";
  const wchar_t last = path.empty() ? L'\0' : path.back();
  if (!IsSeparator(last) && last != L':') {
    std::size_t start = path.find_last_of(L"\\/");
    start = start == std::wstring_view::npos ? 0 : start + 1;
    if (start == 0 && path.size() > 2 && path[1] == L':') start = 2;  // "C:name"
    folder = path.substr(0, start);
    pattern = path.substr(start);
  }
  if (!lintok::HasWildcard(pattern))
    return IsRegularFile(::GetFileAttributesW(std::wstring(path).c_str()));

  std::wstring every_name(folder);
  every_name.push_back(L'*');
  WIN32_FIND_DATAW entry;
  const HANDLE search = ::FindFirstFileExW(every_name.c_str(), FindExInfoBasic, &entry,
                                           FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return false;
  bool found = false;
  do {
    found = IsRegularFile(entry.dwFileAttributes) &&
            lintok::WildcardMatches(pattern, std::wstring_view(entry.cFileName), SameIgnoringCase);
  } while (!found && ::FindNextFileW(search, &entry));
  ::FindClose(search);
  return found;
}

}  // namespace

extern "C" LINTOK_EXPORT int16_t LINTOK_CALL Exist1(const char* path) {
  if (path == nullptr) return 0;
  // A drive without a disk answers "no" instead of asking the user for one.
  DWORD previous = 0;
  const BOOL quiet = ::SetThreadErrorMode(SEM_FAILCRITICALERRORS, &previous);
  const std::wstring wide = Wide(path);
  const bool found = !wide.empty() && AnyFileMatches(wide);
  if (quiet) ::SetThreadErrorMode(previous, nullptr);
  return found ? -1 : 0;
}
