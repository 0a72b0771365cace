// SPDX-License-Identifier: Apache-2.0
// The SVG form of a picture: its logical size as the view box, its suggested
// size as the width and height. Each text is drawn from its glyph outlines
// where `metrics` has them, so that the picture needs none of its fonts (and
// no text engine hides a byte it takes for a soft hyphen or a control): one
// group a text, each glyph outlined once under <defs> and placed with <use>;
// otherwise as text in the recorded face.
#pragma once

#include <string>

#include "metafile/metafile_picture.h"
#include "metafile/metafile_player.h"
#include "metafile/text_metrics.h"

namespace lintok {

std::string SvgText(const MetafilePicture& picture, const TextMetrics& metrics);

// A played metafile file the same way: its logical area as the view box, its
// declared size as the width and height, each glyph where the file put it.
std::string SvgOfPlayed(const PlayedMetafile& played, const TextMetrics& metrics);

}  // namespace lintok
