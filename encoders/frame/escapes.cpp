// SPDX-License-Identifier: Apache-2.0
#include "frame/escapes.h"

namespace lintok {
namespace {

const unsigned char* FindBackslash(const unsigned char* p, const unsigned char* end) {
  const void* found = std::memchr(p, '\\', static_cast<std::size_t>(end - p));
  return found != nullptr ? static_cast<const unsigned char*>(found) : end;
}

}  // namespace

Bytes DecodeEscapes(Bytes in, Symbol& storage) {
  // Decoding never lengthens, so the symbol's capacity bounds the output of
  // data cut to it; no caller passes more than a library's data limit anyway.
  in = in.first(Symbol::kCapacity);
  const unsigned char* p = in.begin();
  const unsigned char* const end = in.end();
  const unsigned char* backslash = FindBackslash(p, end);
  if (backslash == end) return in;

  Symbol::Writer out = storage.Rewrite<Symbol::kCapacity>();
  while (true) {
    // The bytes up to the backslash as they are, then the escape's byte or the
    // backslash itself.
    out.put(Bytes{p, static_cast<std::size_t>(backslash - p)});
    if (backslash == end) break;
    const unsigned char escaped = EscapedByte(backslash, end);
    out.put(escaped != 0 ? escaped : static_cast<unsigned char>('\\'));
    p = backslash + (escaped != 0 ? kEscapeLength : 1);
    backslash = FindBackslash(p, end);
  }
  return {storage.data(), out.size()};
}

}  // namespace lintok
