// SPDX-License-Identifier: Apache-2.0
// Code 39: every symbol character followed by its narrow gap. "=" draws the
// space character, "a" to "z" the patterns of "A" to "Z", "<" and ">" the
// start/stop character with the quiet zone before and after it.
#include "builder/faces.h"
#include "patterns/code39.h"

namespace lintok::fonts {

Face BuildCode39Face(const Family& family) {
  using patterns::kCode39;
  using patterns::kCode39Gap;
  Face face = NewLinearFace(family);
  for (const auto& [symbol, modules] : kCode39) {
    if (symbol == '*') {
      face.Add('<', LinearGlyph(modules, kQuietZone, kCode39Gap, family));
      face.Add('>', LinearGlyph(modules, 0, kQuietZone, family));
      continue;
    }
    char byte = symbol == ' ' ? '=' : symbol;
    uint16_t glyph =
        face.Add(static_cast<uint16_t>(byte), LinearGlyph(modules, 0, kCode39Gap, family));
    if (symbol >= 'A' && symbol <= 'Z')
      face.cmap[static_cast<uint16_t>(symbol - 'A' + 'a')] = glyph;
  }
  return face;
}

}  // namespace lintok::fonts
