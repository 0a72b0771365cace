// SPDX-License-Identifier: Apache-2.0
#include "output/code128_readable_text.h"

namespace lintok {
namespace {

// The number the three characters begin with; 0 when they begin with none.
int LeadingNumber(std::string_view three) {
  int number = 0;
  for (char c : three) {
    if (c < '0' || c > '9') break;
    number = number * 10 + (c - '0');
  }
  return number;
}

}  // namespace

std::string Code128ReadableText(std::string_view cleaned) {
  std::string text;
  const std::size_t length = cleaned.size();
  for (std::size_t i = 0; i < length; ++i) {
    const auto c = static_cast<unsigned char>(cleaned[i]);
    if (c == '\\' && length - i > 3) {
      const int number = LeadingNumber(cleaned.substr(i + 1, 3));
      if (number >= ' ' && number <= 127) text += static_cast<char>(number);
      i += 3;
    } else if (c >= ' ' && c <= '~') {
      text += static_cast<char>(c);
    }
  }
  return text;
}

}  // namespace lintok
