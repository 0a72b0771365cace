// SPDX-License-Identifier: Apache-2.0
// Interleaved 2 of 5: one glyph per digit pair. Pair v is byte 174 for "00",
// 32 + v for 1 to 94 and 71 + v for 95 to 99; start 171, stop 172.
#include "builder/faces.h"
#include "patterns/interleaved25.h"

namespace lintok::fonts {

Face BuildInterleaved25Face(const Family& family) {
  using namespace patterns;
  Face face = NewLinearFace(family);
  for (int v = 0; v < 100; ++v) {
    const ItfPair& pair = kItfPairs[static_cast<size_t>(v)];
    int byte = v == 0 ? 174 : v <= 94 ? 32 + v : 71 + v;
    face.Add(static_cast<uint16_t>(byte),
             LinearGlyph(std::string_view(pair.data(), pair.size()), 0, 0, family));
  }
  face.Add(171, LinearGlyph(kItfStart, kQuietZone, 0, family));
  face.Add(172, LinearGlyph(kItfStop, 0, kQuietZone, family));
  return face;
}

}  // namespace lintok::fonts
