// SPDX-License-Identifier: Apache-2.0
#include "numbered_path.h"

#include <string>

namespace lintok {
namespace {

struct Scan {
  std::string text;
  int fields = 0;
  bool valid = true;
};

Scan Expand(std::string_view pattern, long number) {
  Scan scan;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%') {
      scan.text += pattern[i];
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
      scan.text += '%';
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    int width = 0;
    if (j < pattern.size() && pattern[j] == '0') {
      ++j;
      while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9' && width < 100)
        width = width * 10 + (pattern[j++] - '0');
      if (width == 0) scan.valid = false;
    }
    if (j >= pattern.size() || pattern[j] != 'd' || width > 20) {
      scan.valid = false;
      return scan;
    }
    std::string digits = std::to_string(number);
    if (digits.size() < static_cast<std::size_t>(width))
      digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    scan.text += digits;
    ++scan.fields;
    i = j;
  }
  return scan;
}

}  // namespace

std::optional<std::string> NumberedPath(std::string_view pattern, long number) {
  Scan scan = Expand(pattern, number);
  if (!scan.valid || scan.fields > 1) return std::nullopt;
  return std::move(scan.text);
}

bool HasNumberField(std::string_view pattern) {
  const Scan scan = Expand(pattern, 0);
  return scan.valid && scan.fields > 0;
}

}  // namespace lintok
