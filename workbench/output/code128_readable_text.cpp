#include "code128_readable_text.h"

#include "code_entry.h"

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

std::string Code128ReadableText(std::string_view data, unsigned char mark) {
  std::string text;
  const std::size_t length = data.size();
  for (std::size_t i = 0; i < length; ++i) {
    const auto c = static_cast<unsigned char>(data[i]);
    if (c == '\\' && length - i > 3) {
      const int number = LeadingNumber(data.substr(i + 1, 3));
      if (number >= 32 && number <= 127) text += static_cast<char>(number);
      i += 3;
    } else if (c >= 32 && c <= 126) {
      text += static_cast<char>(c);
    } else if (IsCodeCharacter(c)) {
      const std::size_t marker = data.find(static_cast<char>(mark), i + 1);
      if (marker != std::string_view::npos) i = marker;
    }
  }
  return text;
}

}  // namespace lintok
