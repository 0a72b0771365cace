// SPDX-License-Identifier: Apache-2.0
// A recording played out: every text with the font it is drawn in and the
// top-left corner of its cell, and the window extent the recording sets.
#pragma once

#include <string>
#include <vector>

#include "metafile/log_font.h"
#include "metafile/metafile.h"
#include "metafile/text_metrics.h"

namespace lintok {

struct PlacedText {
  LogFont font;
  double x = 0;  // left end of the text
  double y = 0;  // top of the character cell
  std::string bytes;
  // The advance of each byte as a file gives it; empty: the font's.
  std::vector<double> advances;
};

struct MetafileLayout {
  int window_cx = 0;  // 0 when the recording sets no window extent
  int window_cy = 0;
  std::vector<PlacedText> texts;
};

// Texts without a font selected are left out; with update-current-position
// alignment each text starts where the one before it ended.
MetafileLayout LayOut(const Metafile& metafile, const TextMetrics& metrics);

}  // namespace lintok
