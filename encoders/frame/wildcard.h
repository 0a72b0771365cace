// SPDX-License-Identifier: Apache-2.0
// The wildcards of Exist1's last path component: '*' matches any run of
// characters, '?' any one character; everything else matches itself.
#pragma once

#include <string_view>

namespace lintok {

// Iterative, with one backtrack point, so no input can make it slow. `same`
// says whether a pattern character matches a name character (the file
// system's rule: exact on POSIX, without case on Windows).
template <class Char, class Same>
constexpr bool WildcardMatches(std::basic_string_view<Char> pattern,
                               std::basic_string_view<Char> name, Same same) {
  constexpr auto npos = std::basic_string_view<Char>::npos;
  std::size_t p = 0, n = 0, star = npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] != Char('*') &&
        (pattern[p] == Char('?') || same(pattern[p], name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == Char('*')) {
      star = p++;
      resume = n;
    } else if (star != npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == Char('*')) ++p;
  return p == pattern.size();
}

template <class Char>
constexpr bool HasWildcard(std::basic_string_view<Char> s) {
  constexpr Char wildcards[] = {Char('*'), Char('?'), Char(0)};
  return s.find_first_of(wildcards) != std::basic_string_view<Char>::npos;
}

}  // namespace lintok
