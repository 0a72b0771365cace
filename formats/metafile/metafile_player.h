// SPDX-License-Identifier: Apache-2.0
// A Windows Metafile (with its placeable header) or an Enhanced Metafile read
// from its bytes and played as a metafile player plays the records this
// system writes: the text records with the fonts selected for them, each
// character at the position the record gives it (its advance when the record
// carries one), the current position moved on under update-current-position
// alignment, and the picture's logical area shown at the size the file
// declares (the placeable header's box and units per inch, the EMF frame).
//
// Texts are drawn from the top of their character cell, the default
// alignment; records that draw nothing this system writes are passed over.
#pragma once

#include <optional>
#include <string_view>

#include "metafile/metafile_layout.h"

namespace lintok {

struct PlayedMetafile {
  double width_mm = 0;  // declared size
  double height_mm = 0;
  // The logical area shown at that size.
  double left = 0, top = 0, cx = 1, cy = 1;
  std::vector<PlacedText> texts;  // each with the advances the file gives
};

// Nothing when the bytes are neither form, or do not hold together (a record
// running past the end, no declared size).
std::optional<PlayedMetafile> PlayMetafileBytes(std::string_view bytes, const TextMetrics& metrics);

}  // namespace lintok
