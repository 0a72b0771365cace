// SPDX-License-Identifier: Apache-2.0
// MSI Plessey: "0" to "9", "<" start and ">" stop.
#include "builder/faces.h"
#include "patterns/msi.h"

namespace lintok::fonts {

Face BuildMsiFace(const Family& family) {
  using namespace patterns;
  Face face = NewLinearFace(family);
  for (size_t d = 0; d < kMsiDigits.size(); ++d) {
    face.Add(static_cast<uint16_t>('0' + d), LinearGlyph(kMsiDigits[d], 0, 0, family));
  }
  face.Add('<', LinearGlyph(kMsiStart, kMsiQuietZone, 0, family));
  face.Add('>', LinearGlyph(kMsiStop, 0, kMsiQuietZone, family));
  return face;
}

}  // namespace lintok::fonts
