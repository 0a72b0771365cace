// SPDX-License-Identifier: Apache-2.0
// The wildcards of Exist1's last path component: '*' matches any run of
// characters, '?' any one character; everything else matches itself.
#pragma once

#include <string_view>

namespace lintok {

constexpr char FoldCase(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Iterative, with one backtrack point, so no input can make it slow. With
// `ignore_case`, ASCII letters match either case, as a Windows file system does.
constexpr bool WildcardMatches(std::string_view pattern, std::string_view name, bool ignore_case) {
  auto same = [ignore_case](char a, char b) {
    return a == b || (ignore_case && FoldCase(a) == FoldCase(b));
  };
  std::size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] != '*' &&
        (pattern[p] == '?' || same(pattern[p], name[n]))) {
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

constexpr bool HasWildcard(std::string_view s) {
  return s.find_first_of("*?") != std::string_view::npos;
}

}  // namespace lintok
