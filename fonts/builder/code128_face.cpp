// SPDX-License-Identifier: Apache-2.0
// Code 128: value v is byte 174 for 0, v + 32 for 1 to 94, v + 71 for 95 to
// 102 and v + 58 for 103 to 106 (START A, B, C at 161 to 163, STOP at 164).
#include "builder/faces.h"
#include "patterns/code128.h"

namespace lintok::fonts {

Face BuildCode128Face(const Family& family) {
  using namespace patterns;
  Face face = NewLinearFace(family);
  for (int v = 0; v < static_cast<int>(kCode128.size()); ++v) {
    int byte = v == 0 ? 174 : v <= 94 ? v + 32 : v <= 102 ? v + 71 : v + 58;
    int left = v >= kCode128StartA && v <= kCode128StartC ? kQuietZone : 0;
    int right = v == kCode128Stop ? kQuietZone : 0;
    face.Add(static_cast<uint16_t>(byte),
             LinearGlyph(kCode128[static_cast<size_t>(v)], left, right, family));
  }
  return face;
}

}  // namespace lintok::fonts
