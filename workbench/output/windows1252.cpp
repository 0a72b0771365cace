// SPDX-License-Identifier: Apache-2.0
#include "output/windows1252.h"

#include <array>

namespace lintok {
namespace {

// The characters of the bytes 128 to 159; 0 where the code page defines none
// (those bytes stand for the C1 controls of the same value).
constexpr std::array<char16_t, 32> kHigh{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

int Windows1252Byte(char32_t code_point) {
  if (code_point < 0x80 || (code_point >= 0xA0 && code_point <= 0xFF))
    return static_cast<int>(code_point);
  if (code_point < 0xA0) {  // a C1 control: only where the code page leaves its byte free
    const std::size_t index = code_point - 0x80;
    return kHigh[index] == 0 ? static_cast<int>(code_point) : -1;
  }
  for (std::size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] != 0 && kHigh[i] == code_point) return static_cast<int>(0x80 + i);
  return -1;
}

Windows1252Text ToWindows1252(std::u16string_view text, std::size_t limit) {
  Windows1252Text out;
  out.bytes.reserve(text.size() < limit ? text.size() : limit);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (unit >= 0xD800 && unit <= 0xDFFF) {
      // Every character outside the basic plane is beyond the code page;
      // skip its pair, or the lone half.
      if (unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
        ++i;
      ++out.unmapped;
      continue;
    }
    const int byte = Windows1252Byte(unit);
    if (byte < 0) {
      ++out.unmapped;
      continue;
    }
    ++out.length;
    if (byte < '0' || byte > '9') out.all_digits = false;
    if (out.bytes.size() < limit) out.bytes += static_cast<char>(byte);
  }
  return out;
}

}  // namespace lintok
