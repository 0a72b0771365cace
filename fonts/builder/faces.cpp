// SPDX-License-Identifier: Apache-2.0
#include "builder/faces.h"

#include <utility>
#include <vector>

#include "builder/bars.h"

namespace lintok::fonts {
namespace {

Face BuildSymbologyFace(const Family& family) {
  switch (family.symbology) {
    case Symbology::Code39:
      return BuildCode39Face(family);
    case Symbology::Interleaved25:
      return BuildInterleaved25Face(family);
    case Symbology::Code93:
      return BuildCode93Face(family);
    case Symbology::Codabar:
      return BuildCodabarFace(family);
    case Symbology::Msi:
      return BuildMsiFace(family);
    case Symbology::Code128:
      return BuildCode128Face(family);
    case Symbology::EanUpc:
      break;
  }
  return BuildEanUpcFace(family);
}

}  // namespace

Face BuildFace(const Family& family) {
  Face face = BuildSymbologyFace(family);
  // Text engines leave some code points undrawn (U+00AD, the soft hyphen, is
  // an invisible optional hyphen), so every byte's glyph is also at the
  // private-use mirror U+F000 + b, where rich text and metafiles (naming the
  // font a symbol font) can ask for it.
  std::vector<std::pair<uint16_t, uint16_t>> bytes;
  for (const auto& [codePoint, glyph] : face.cmap)
    if (codePoint < 0x100) bytes.emplace_back(codePoint, glyph);
  for (const auto& [codePoint, glyph] : bytes)
    face.cmap[static_cast<uint16_t>(kPrivateUseMirror + codePoint)] = glyph;
  return face;
}

Face NewLinearFace(const Family& family) {
  Face face;
  face.family = std::string(family.name);
  face.unitsPerEm = kUnitsPerEm;
  face.ascender = BarHeight(family.height) + kModule;
  face.descender = -kModule;
  face.Add(Glyph{{}, 8 * kModule, false});       // .notdef
  face.Add(' ', Glyph{{}, 8 * kModule, false});  // space
  return face;
}

Glyph LinearGlyph(std::string_view modules, int leftModules, int rightModules,
                  const Family& family) {
  Glyph g;
  const BarRun run{.module = kModule,
                   .wide = WideElement(family.symbology),
                   .bottom = 0,
                   .top = BarHeight(family.height)};
  int end = DrawElements(g, modules, true, leftModules * kModule, run);
  g.advance = end + rightModules * kModule;
  return g;
}

}  // namespace lintok::fonts
