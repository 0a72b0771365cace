// SPDX-License-Identifier: Apache-2.0
// Codabar: "0" to "9" and ":;<=>?" (for - $ : / . +) are the data characters,
// each followed by its narrow gap; "A" to "D" are the start/stop characters.
//
// A start/stop letter stands at either end of a symbol, so its glyph carries
// the same side bearing on both sides (see kCodabarEndBearing): a symbol set
// without kerning reads with it as the inner gaps and the quiet zones. Pair
// kerning closes the side that faces the data to the normal gap: letter then
// data character by the bearing less the gap, data character (whose gap is
// already drawn) then letter by the whole bearing.
#include <vector>

#include "builder/faces.h"
#include "patterns/codabar.h"

namespace lintok::fonts {

Face BuildCodabarFace(const Family& family) {
  using namespace patterns;
  constexpr std::string_view kFontAlphabet = "0123456789:;<=>?ABCD";
  static_assert(kFontAlphabet.size() == kCodabar.size());
  Face face = NewLinearFace(family);
  std::vector<uint16_t> data, ends;
  for (size_t v = 0; v < kCodabar.size(); ++v) {
    const auto byte = static_cast<uint16_t>(kFontAlphabet[v]);
    const bool end = kCodabar[v].symbol >= 'A' && kCodabar[v].symbol <= 'D';
    if (end) {
      ends.push_back(face.Add(
          byte, LinearGlyph(kCodabar[v].modules, kCodabarEndBearing, kCodabarEndBearing, family)));
    } else {
      data.push_back(face.Add(byte, LinearGlyph(kCodabar[v].modules, 0, kCodabarGap, family)));
    }
  }
  for (uint16_t e : ends) {
    for (uint16_t d : data) {
      face.kerning.push_back({e, d, -(kCodabarEndBearing - kCodabarGap) * kModule});
      face.kerning.push_back({d, e, -kCodabarEndBearing * kModule});
    }
  }
  return face;
}

}  // namespace lintok::fonts
