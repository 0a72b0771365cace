#include "builder/faces.h"

#include "builder/bars.h"

namespace lintok::fonts {

Face BuildFace(const Family& family) {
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
  const BarRun run{kModule, 0, BarHeight(family.height)};
  int end = DrawElements(g, modules, true, leftModules * kModule, run);
  g.advance = end + rightModules * kModule;
  return g;
}

}  // namespace lintok::fonts
