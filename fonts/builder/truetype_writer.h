// SPDX-License-Identifier: Apache-2.0
// Writes a Face as a TrueType font file: glyf outlines with loca, cmap format 4
// (Unicode BMP, platforms 0/3 and 3/1), hmtx, hhea, head, maxp, name, OS/2,
// post (no glyph names) and, when the face kerns, a format 0 kern table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "builder/face.h"

namespace lintok::fonts {

struct FontNames {
  std::string version;      // e.g. "1.15"
  std::string copyright;    // name ID 0
  std::string licence;      // name ID 13, the licence description
  std::string licence_url;  // name ID 14
};

// Throws std::invalid_argument when the face does not fit the format (a
// coordinate outside 16 bits, more than 65535 glyphs or points).
std::vector<uint8_t> WriteTrueType(const Face& face, const FontNames& names);

}  // namespace lintok::fonts
