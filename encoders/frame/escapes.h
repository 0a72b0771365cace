// SPDX-License-Identifier: Apache-2.0
// Backslash escapes for control characters in data typed as text:
// "\ddd" with a decimal value below 128 stands for that byte; "\000" for NUL,
// which a zero-terminated string cannot hold, and becomes byte 128.
#pragma once

#include "frame/bytes.h"

namespace lintok {

// The byte that the escape starting with the backslash at `p` stands for, or 0
// when the bytes up to `end` do not make one.
constexpr unsigned char EscapedByte(const unsigned char* p, const unsigned char* end) {
  if (end - p < 4 || !IsDigit(p[1]) || !IsDigit(p[2]) || !IsDigit(p[3])) return 0;
  const int value = (p[1] - '0') * 100 + (p[2] - '0') * 10 + (p[3] - '0');
  if (value >= 128) return 0;
  return static_cast<unsigned char>(value == 0 ? 128 : value);
}
constexpr std::size_t kEscapeLength = 4;

// Calls `f` with each byte of `in`, every qualifying escape replaced by its
// byte. A replaced byte is never the start of a further escape.
template <class F>
void ForEachDecoded(Bytes in, F&& f) {
  const unsigned char* p = in.begin();
  const unsigned char* const end = in.end();
  while (p != end) {
    unsigned char c = *p;
    const unsigned char escaped = c == '\\' ? EscapedByte(p, end) : 0;
    if (escaped != 0) {
      c = escaped;
      p += kEscapeLength;
    } else {
      ++p;
    }
    f(c);
  }
}

// `in` with its escapes decoded: `in` itself when it holds no backslash, else
// the decoded bytes, written to `storage`. Never longer than `in`.
Bytes DecodeEscapes(Bytes in, Symbol& storage);

}  // namespace lintok
