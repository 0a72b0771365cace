// SPDX-License-Identifier: Apache-2.0
// Code 93: value v is the character at position v of
// "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijk"; "{" is the start, "}" the
// stop with its termination bar.
#include "builder/faces.h"
#include "patterns/code93.h"

namespace lintok::fonts {

Face BuildCode93Face(const Family& family) {
  using namespace patterns;
  constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijk";
  static_assert(kAlphabet.size() == kCode93.size());
  Face face = NewLinearFace(family);
  for (size_t v = 0; v < kCode93.size(); ++v) {
    face.Add(static_cast<uint16_t>(kAlphabet[v]), LinearGlyph(kCode93[v], 0, 0, family));
  }
  face.Add('{', LinearGlyph(kCode93Start, kQuietZone, 0, family));
  face.Add('}', LinearGlyph(kCode93Stop, 0, kQuietZone, family));
  return face;
}

}  // namespace lintok::fonts
